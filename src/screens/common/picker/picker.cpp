/*
 * Assembles the panel and keeps the shared list in step with what it shows. A search and the
 * filters both work by moving entries to the front of that list, after which `countRows` says how
 * many leading entries are rows, so arranging must come before counting. `searched_` decides which
 * count applies: while it holds text the search rules, otherwise the filters or the whole list do.
 * Opening the filter dialog switches the panel's other parts off through `setLive`, and
 * `closeFilterDialog` switches them on again.
 */
#include "screens/common/picker/picker.h"

namespace screens {
namespace {

constexpr int kLongestSearch = 7;

}  // namespace

// A table that also reports where a row was tapped, and keeps its touches to itself.
class Picker::Rows : public Table {
 public:
  // The callbacks hold references to the picker and its `options_`, not copies, so a changed
  // `row_count_` reaches the table the next time it asks for the count.
  explicit Rows(Picker& picker)
      : Table({.view = {415, 474},
               .cell = {416, 112},
               .count = [&picker] { return picker.row_count_; },
               .build =
                   [&options = picker.options_](Node& cell, int row) {
                     if (options.build_row) return options.build_row(cell, row);
                     addUnitRow(cell, row, options.row_button);
                   },
               .tapped =
                   [this, &picker](int row) {
                     if (!picker.screen_.busy()) picker.options_.row_tapped(row, released_at_);
                   }}) {}

 private:
  // Turns any claim of the table into Swallow, so that the touch goes no further; a press that the
  // table declines stays declined.
  Claim onPress(const Touch& touch) override {
    return Table::onPress(touch) == Claim::No ? Claim::No : Claim::Swallow;
  }

  void onRelease(const Touch& touch) override {
    // Stored before the base class handles the release, since that may report the tap, and
    // `row_tapped` is given this point.
    released_at_ = touch.at;
    Table::onRelease(touch);
  }

  Point released_at_;
};

// `options` is moved from in the second initialiser, so the later ones read `options_`. They
// depend on the order of the members in the class: `options_` has to stay ahead of the parts built
// from it.
Picker::Picker(Screen& screen, PickerOptions options)
    : screen_(screen),
      options_(std::move(options)),
      packmenu_(add<Menu>()),
      searchbox_(addInputBox(*this, {215, 596},
                             {.picture = "Thing/input.png",
                              .size = {178, 32},
                              .placeholder = std::string(options_.placeholder),
                              .limit = kLongestSearch,
                              .color = {175, 250, 255},
                              .changed =
                                  [this] {
                                    // Emptying the box ends the search at once, while typed text
                                    // waits for the search button.
                                    if (searchbox_.text().empty()) endSearch();
                                  }})),
      searchmenu_(add<Menu>()),
      tabstrip_(add<TabStrip>(
          TabStrip::kUsualPosition,
          TabStripOptions{
              .tabs = options_.tabs, .chosen = options_.tab, .tapped = [this](int tab) { tabTapped(tab); }})),
      packlist_(add<Rows>({31, 90}, *this)) {
  showmenu_bg();
  showmenu_ss();
}

void Picker::showmenu_bg() {
  if (options_.dims) addDimming(packmenu_.add(kScreenCentre));
  packmenu_.addSprites({{"Background/bg_big474678.png", {240, 420}},
                        {"Title/beibao.png", {240, 728}},
                        {"Background/newst1.png", {240, 660}},
                        {"Background/fulltalkbg.png", {240, 595}}});
  addCloseButton(packmenu_, {451, 733}, [this] { ClosePressed(); });
}

void Picker::showmenu_ss() {
  searchmenu_.addSprite("Background/search.png", {240, 595});
  searchmenu_.addButton("Button/search_nor.png", "Button/search_pre.png", {75, 595},
                        [this] { SouPressed(); });
  searchmenu_.add<CaptionedButton>(
      {393, 591}, face::kRow, "Button/shaixuan.png", [this] { ShaixuanPressed(); }, Point{0, 8});
}

// Drops the search by hand instead of calling `endSearch`, which would arrange and reload once
// more. The arranging here does not ask `leaveOutAny`, because a new list needs the filters' order
// even when nothing is left out.
void Picker::showList() {
  searched_.clear();
  searchbox_.setText("");
  if (options_.filters) arrangeList(Filters::inForce());
  reload();
}

// The count comes first, because the table learns its number of rows from `row_count_`.
void Picker::reload() {
  countRows();
  packlist_.reload();
}

void Picker::refresh() {
  countRows();
  packlist_.refresh();
}

// If 6 names of a list of 40 match, `row_count_` is 6 and rows 0 to 5 show entries 0 to 5,
// whatever the filters say.
void Picker::countRows() {
  const bool searching = !searched_.empty();
  row_count_ = searching          ? countMatching(searched_)
               : options_.filters ? countPassing(Filters::inForce())
                                  : listLength();
  if (row_count_ == 0 && (searching || options_.tips_when_empty)) showtip("没有可显示项");
}

void Picker::setLive(bool live) {
  if (!live) searchbox_.blur();
  for (Node* part : std::initializer_list<Node*>{&searchbox_, &searchmenu_, &tabstrip_, &packlist_})
    part->setTouchable(live);
  // With `always_closes` the frame's close button still answers while the filter dialog is open,
  // and `ClosePressed` then takes away the dialog alone.
  packmenu_.setTouchable(live || options_.always_closes);
}

// The search ends before the owner is asked, so it is gone even if he refuses; the lit tab changes
// only after he agrees.
void Picker::tabTapped(int tab) {
  if (screen_.busy()) return;
  endSearch();
  if (!options_.ask_for_tab(tab)) return;
  play(sound::kCheck);
  tabstrip_.choose(tab);
}

void Picker::SouPressed() {
  if (screen_.busy()) return;
  play(sound::kClick);
  searched_ = searchbox_.text();
  // Empty text is not searched for, and `countRows` then counts as it does without a search.
  if (!searched_.empty()) searchList(searched_);
  reload();
}

void Picker::endSearch() {
  // Emptied before the box is, so that a nested call through the box's `changed` finds no search
  // to end and returns early.
  const bool was_searching = !std::exchange(searched_, {}).empty();
  if (!searchbox_.text().empty()) searchbox_.setText("");
  if (!was_searching) return;
  // The search has mixed what the filters leave out with what they let through.
  if (const Filters filters = Filters::inForce(); options_.filters && filters.leaveOutAny())
    arrangeList(filters);
  reload();
}

void Picker::ShaixuanPressed() {
  if (screen_.busy()) return;
  if (!options_.filters) return refuse("不能筛选!");
  play(sound::kClick);
  endSearch();
  setLive(false);
  // The dialog's close button shares `ClosePressed` with the frame's; `filtering` tells there
  // which of the two is to go.
  filtermenu_ = add<FilterDialog>(
      kScreenCentre, [this] { SxSurePressed(); }, [this] { ClosePressed(); });
}

void Picker::SxSurePressed() {
  if (screen_.busy()) return;
  play(sound::kClick);
  // The choice is read before `closeFilterDialog` removes the dialog that holds it, and put in
  // force before `showList` arranges by it.
  filtermenu_->pending().putInForce();
  closeFilterDialog();
  showList();
}

void Picker::ClosePressed() {
  if (screen_.busy()) return;
  play(sound::kClick);
  if (filtering()) return closeFilterDialog();
  // Kept last, since the owner may remove the picker during this call.
  options_.close();
}

void Picker::closeFilterDialog() {
  filtermenu_.remove();
  setLive(true);
}

}  // namespace screens
