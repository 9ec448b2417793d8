// The army screen's backpack: the idle generals or equipment that the selected seat is filled from.
#include "core/state/shared.h"
#include "screens/army/formation/army_view.h"

namespace screens::army {
namespace {

using core::Kind;

// The tabs of the equipment. The first equipment slot takes either of the first two.
enum EquipmentTab { kWeapons, kArmour, kMounts, kJewels };

// In the order of EquipmentTab, as playPuttingOn uses the tab as the index.
constexpr std::array kSoundOfTab{sound::kWeapon, sound::kArmour, sound::kMount, sound::kJewel};

// Each tab has a million ids, of which the round one names nothing.
constexpr int kIdsOfTab = 1'000'000;
constexpr int kFirstTabsMillion = 11;

void playPuttingOn(int32_t id) {
  // Id 12,000,345 gives 12 - 11 = 1, the armour's sound. Id 12,000,000 is a round one and stays
  // silent, and so does an id whose million falls outside the four tabs.
  const int tab = id / kIdsOfTab - kFirstTabsMillion;
  if (id % kIdsOfTab != 0 && core::inRange(kSoundOfTab, tab)) play(kSoundOfTab[tab]);
}

}  // namespace

ArmyView::Pack ArmyView::equipmentPack() const {
  const bool weapon = equipslot_ == 0 && selection_.camp() == formation::Camp::Attack;
  // Slot 0 opens on weapons in the attack camp and on armour in the defence camp. Slots 1 and 2
  // give 1 + 1 = 2 for mounts and 1 + 2 = 3 for jewels.
  return {Kind::Equipment, weapon ? kWeapons : kArmour + equipslot_};
}

void ArmyView::showuseeq() { askForList(equipmentPack()); }

void ArmyView::askForList(Pack pack) {
  // Set with the request and not with the answer, so panelOpen already holds the formation's taps
  // back while the list is on its way.
  pack_ = pack;
  if (pack.kind == Kind::General) return ask(request::SpareGenerals{pack.tab}, state::ArmyView8);
  ask(request::SpareEquipment{pack.tab}, state::ArmyView6);
}

void ArmyView::showdrag(Pack pack) {
  pack_ = pack;
  // The picked row would now be another entry.
  closeCard();
  postmenu_.remove();
  // A change of tab keeps the picker and only fills its list anew. Its buttons and tab names
  // depend on the kind, which tabTapped leaves as it is.
  if (!picker_) {
    const bool generals = pack_->kind == Kind::General;
    picker_ =
        add<Picker>({0, 0, kPanelZ}, *this,
                    PickerOptions{.tabs = generals ? TabNames(kFactionTabs) : TabNames(kEquipmentTabs),
                                  .tab = pack_->tab,
                                  .row_button = generals ? "Button/shangzhenbt.png" : "Button/zhuangbei.png",
                                  .ask_for_tab = [this](int tab) { return tabTapped(tab); },
                                  .row_tapped = [this](int row, Point at) { rowTapped(row, at); },
                                  .close = [this] { leaveBackpack(); },
                                  .placeholder = "输入名字"});
    picker_->setLive(!state::isteach);
  }
  picker_->showList();
}

bool ArmyView::tabTapped(int tab) {
  // Slot 0 may switch between tabs 0 and 1; for slots 1 and 2 every change is refused.
  if (pack_->kind == Kind::Equipment && (equipslot_ > 0 || tab > kArmour)) {
    refuse("不能选择其他类型");
    return false;
  }
  askForList({pack_->kind, tab});
  return true;
}

void ArmyView::rowTapped(int row, Point at) {
  // Read now, because closeBackpack empties pack_ before the row is placed.
  const bool generals = pack_->kind == Kind::General;
  if (kRowButton.contains(at)) {
    closeBackpack();
    return generals ? placeGeneral(row) : placeEquipment(row);
  }
  if (!kRowPicture.contains(at)) return;
  play(sound::kClick);
  picked_ = row;
  // The list is frozen while the card is open, so that picked_ goes on naming the same entry;
  // closeCard makes it live again.
  picker_->setLive(false);
  picker_->showSearchBox(false);
  if (generals) return ask(request::GeneralCard{core::at(state::bag_id, row)}, state::ArmyView9);
  ask(request::EquipmentCard{core::at(state::bag_id, row)}, state::ArmyView2);
}

void ArmyView::placeGeneral(int row) {
  // The row is looked up in the bag_ lists, which must still be those that the picker showed when
  // it was tapped.
  const int32_t id = core::at(state::bag_id, row);
  if (selection_.deputy) {
    // The seat is filled before the answer comes. A deputy's stars are left to takePlacement,
    // while a main general's are taken from the row at once.
    state::army_hero_id[*selection_.deputy] = id;
  } else {
    state::hero[selection_.slot()] = id;
    state::hero_slv[selection_.slot()] = core::at(state::bag_slv, row);
  }
  ask(selection_.about<request::PlaceGeneral>(id), state::ArmyView10);
}

void ArmyView::placeEquipment(int row) {
  const int32_t id = core::at(state::bag_id, row);
  state::army_equip_id[equipslot_] = id;
  // equipmentStars returns a reference, so this writes into the shared state that the board draws
  // from.
  equipmentStars(equipslot_) = core::at(state::bag_slv, row);
  ask(selection_.about<request::Equip>(id), state::ArmyView7);
  playPuttingOn(id);
}

void ArmyView::leaveBackpack() {
  // A general's card has put his record in the place of the selected one's.
  if (pack_->kind == Kind::General) askForSelected();
  closeBackpack();
}

void ArmyView::closeBackpack() {
  // closeCard makes the picker live again, so it must run while the picker still exists. A card
  // that does not belong to a row is left alone.
  if (picked_) closeCard();
  picker_.remove();
  pack_.reset();
}

}  // namespace screens::army
