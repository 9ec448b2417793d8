/*
 * Lets the lord pick a spare general or piece of equipment and change its element. A press on the
 * screen switches the kind, opens the picker or ticks an element; the choice is kept in
 * `conv_kind_`, `conv_object_` and `conv_element_`, and `showmenugetwx` redraws the page from
 * them. The convert button checks the choice and opens the dialog, whose confirmation sends the
 * request. `myUpdate` takes the answer, and after the merging animation `showdd` clears the choice
 * and frees the screen.
 */
#include "screens/shop/holiday/elements_page.h"

#include "core/protocol/requests/army.h"
#include "core/protocol/requests/shop.h"
#include "core/rules/holiday.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "screens/common/facts.h"
#include "screens/shop/holiday/conversion_dialog.h"
#include "screens/shop/holiday/holiday_view.h"

namespace screens::shop {
namespace {

constexpr Zone kKindSwitch{325, 430, 210, 310};
// Touches count y downwards while pictures count it upwards: the general's button, drawn at 162,
// is above the equipment's at 117, so the smaller touch y means generals.
constexpr float kKindDivide = 260;
constexpr Zone kObjectSlot{25, 300, 310, 590};
constexpr Zone kElementColumn{305, 440, 335, 562};
constexpr float kFirstRowTop = 337;
constexpr int kRowHeight = 45;

constexpr std::array<std::string_view, core::kElementRows.size()> kTargetMarks{
    "Thing/wuxing_jin3.png", "Thing/wuxing_mu3.png", "Thing/wuxing_shui3.png", "Thing/wuxing_huo3.png",
    "Thing/wuxing_tu3.png"};

constexpr int kDialogZ = 12;
constexpr int kPickerZ = 29;
constexpr Place kConversionPlace{165, 350, 100};

constexpr Face kConvert{"Button/bt6_nor.png", "Button/bt6_pre.png"};
constexpr int kBarLength = 114;
constexpr Seconds kConversionTime = 2;

constexpr std::string_view kNoneLeft = "主公,当前没有可使用的转换次数哦!";
constexpr std::string_view kNoObject = "主公,请先选择需要转换的对象!";

}  // namespace

// What is shown.

void ElementsPage::showmenugetwx() {
  // The page is rebuilt whole on every change of the choice. The dialog and the picker hang on
  // `view_` and not on this node, so they survive it.
  removeChildren();
  addSprites({{"Background/wxbg.png", {0, -50, 5}},
              {"Thing/bag_tou.png", {0, -215}},
              {"Thing/cwx.png", {-74, -50}},
              {listsGenerals() ? "Button/jiang1.png" : "Button/jiang2.png", {140, 162}},
              {listsGenerals() ? "Button/zhuang2.png" : "Button/zhuang1.png", {140, 117}}});
  addProgress();
  addObject();
  if (conv_element_) {
    // Rows go down the screen, so y falls by 45 for each: row 0 is marked at 42 and row 2 at -48.
    const int y = 42 - kRowHeight * *conv_element_;
    addSprites({{"Button/choyes.png", {89, y, 7}}, {kTargetMarks[*conv_element_], {146, y, 6}}});
  }
  add<CaptionedButton>(
      {0, -273}, kConvert.litIf(conv_object_ != 0 && conv_element_), "Button/zhuanhuan.png",
      [this] { ZhuanIsPressed(); }, CaptionedButton::kWellRaised);
}

void ElementsPage::addProgress() {
  // Read from the state on the first drawing and kept, so later redraws show the same figures.
  if (!progress_) progress_ = {state::wx_plan, state::wx_maxplan};
  const auto [spent, price] = *progress_;
  addSprite("Thing/nx.png", {-75, 140});
  // The bar is laid out of strips one unit apart: 100 of 200 gives a fraction of 0.5 and 57
  // strips. A negative price is counted as zero.
  const int length = core::toInt(core::fraction(spent, std::max(price, 0)) * kBarLength);
  for (int k = 0; k < length; ++k) addSprite("Thing/plan2.png", {k - 75, 140});
  addAtlas(fmt::format("{}/{}", spent, price), font::kGauge, {onScreen(222, 540), 0, anchor::kCentre});
}

void ElementsPage::addObject() {
  std::string prompt = "请选择需要转换的对象,并勾选五行!(不含已上阵/已装备)";
  if (conv_object_ != 0) {
    const core::Good good(conv_object_);
    addSprite(good.largePicture(), {-77, -52});
    addSprite(elementPicture(good.element()), {-190, 55});
    prompt = "主公,您当前选择的转换对象为:" + nameWithElement(good, good.element());
  }
  addLabel(prompt, {.size = 17, .color = kBlack, .fit = 420}, {0, -215});
}

void ElementsPage::myUpdate() {
  // The busy state must outlast this answer, so `showResult` and `showdd` lift it themselves: at
  // once on failure, otherwise when the animation is over.
  if (take(state::HolidayView11)) showResult();
  for (state::Flag* listed : {&state::HolidayView12, &state::HolidayView13}) {
    // A list that arrives after the picker was closed is dropped, or it would open the picker
    // again.
    if (view_.answered(*listed) && picking_) showList();
  }
}

void ElementsPage::onLeave() {
  conv_kind_ = core::Kind::General;
  conv_object_ = 0;
  conv_element_.reset();
}

// The choice.

void ElementsPage::onScreenPress(Point at) {
  if (kKindSwitch.contains(at)) {
    play(sound::kClick);
    conv_kind_ = at.y < kKindDivide ? core::Kind::General : core::Kind::Equipment;
    showmenugetwx();
  } else if (kObjectSlot.contains(at)) {
    openPicker();
  } else if (kElementColumn.contains(at)) {
    chooseElement(at);
  }
}

void ElementsPage::chooseElement(Point at) {
  if (conv_object_ == 0) return refuse(kNoObject);
  play(sound::kClick);
  // A touch at 430 is 93 below the first row's top, which gives row 2. The zone reaches slightly
  // past the rows at both ends, so a touch at 562 would give 5 and is held to 4.
  conv_element_ =
      std::clamp<int>(core::toInt((at.y - kFirstRowTop) / kRowHeight), 0, kTargetMarks.size() - 1);
  showmenugetwx();
}

void ElementsPage::openPicker() {
  if (state::wx_r_num <= 0) return refuse(kNoneLeft);
  play(sound::kClick);
  // Set before the request, since `myUpdate` shows the list just while this is true; the picker
  // itself is not made until the answer comes.
  picking_ = true;
  askForList(0);
}

void ElementsPage::askForList(int category) {
  if (listsGenerals()) return view_.ask(request::SpareGenerals{category}, state::HolidayView12);
  view_.ask(request::SpareEquipment{category}, state::HolidayView13);
}

void ElementsPage::showList() {
  // The first list creates the picker. Lists asked for by its tabs come through here too and
  // refill the one that is open.
  if (!picker_) {
    picker_ =
        view_.add<Picker>({0, 0, kPickerZ}, view_,
                          PickerOptions{.tabs = listsGenerals() ? TabNames(kFactionTabs) : kEquipmentTabs,
                                        .row_button = "Button/zhuanhuan2.png",
                                        .ask_for_tab =
                                            [this](int tab) {
                                              // The tab number is sent as the category, so the
                                              // order of the tab names must match the server's
                                              // categories.
                                              askForList(tab);
                                              return true;
                                            },
                                        .row_tapped = [this](int row, Point) { pick(row); },
                                        .close = [this] { closePicker(); },
                                        .tips_when_empty = false,
                                        .placeholder = "输入名字"});
  }
  picker_->showList();
}

void ElementsPage::pick(int row) {
  play(sound::kClick);
  closePicker();
  // The row is an index into `state::bag_id`, so it has a meaning just for the list that is
  // currently held there.
  conv_object_ = core::at(state::bag_id, row);
  showmenugetwx();
}

void ElementsPage::closePicker() {
  picker_.remove();
  picking_ = false;
}

// The conversion.

void ElementsPage::ZhuanIsPressed() {
  // The checks go from the count of conversions to the object and then the element, so the tip
  // names the first thing missing. `showmenuwxd` relies on them when it dereferences
  // `conv_element_`.
  if (!view_.idle()) return;
  if (state::wx_r_num == 0) return refuse(kNoneLeft);
  if (conv_object_ == 0) return refuse(kNoObject);
  if (!conv_element_) return refuse("主公,请选择你所需转换后的五行!");
  play(sound::kClick);
  showmenuwxd();
}

void ElementsPage::showmenuwxd() {
  wx_dialog_ = view_.open<ConversionDialog>(
      kDialogZ, core::Good(conv_object_), core::kElementRows[*conv_element_], [this] { Zhuan2IsPressed(); },
      [this] { X2IsPressed(); });
}

void ElementsPage::Zhuan2IsPressed() {
  // The choice is tested again because this runs from the dialog, some time after
  // `ZhuanIsPressed`.
  if (view_.busy() || !conv_element_) return;
  play(sound::kClick);
  wx_dialog_.remove();
  // The request carries the row number itself, whereas the dialog was given the element that
  // `core::kElementRows` holds for that row.
  view_.ask(request::ConvertElement{conv_object_, request::ConvertElement::Target{*conv_element_}},
            state::HolidayView11);
}

void ElementsPage::X2IsPressed() {
  play(sound::kClick);
  wx_dialog_.remove();
}

// The screen stays busy until the elements have merged.
void ElementsPage::showResult() {
  // An id of zero or below means that the conversion failed. The choice is kept, so the lord can
  // try again.
  if (state::inter_id1 <= 0) {
    play(sound::kError);
    return view_.setBusy(false);
  }
  view_.addArmature("zhuanwuxing", "1", kConversionPlace)
      .run(act::sequence({act::delay(kConversionTime), act::remove()}));
  // Waits as long as the animation, which removes itself after the same 2 seconds, so the success
  // tip doesn't appear over it.
  after(kConversionTime, [this] { showdd(); });
}

void ElementsPage::showdd() {
  state::wx_r_num = core::saturatingSub(state::wx_r_num, 1);
  view_.refreshHeader();
  play(sound::kUseItem);
  showtip("恭喜主公转换成功!");
  view_.showmenu();
  // Cleared before the redraw, or the page would still show the object that has just been
  // converted away.
  conv_element_.reset();
  conv_object_ = 0;
  showmenugetwx();
  view_.setBusy(false);
}

}  // namespace screens::shop
