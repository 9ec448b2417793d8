// The panel in which the items for one feeding are counted out. Its plus and minus marks are only pictures:
// the screen passes on its presses and its ticks, so that a mark that is held repeats.
#pragma once

#include <optional>
#include <vector>

#include "core/rules/growth.h"
#include "screens/common/panel.h"
#include "screens/growth/strengthen/subject.h"

namespace screens::growth {

struct MaterialLayout;

class MaterialPanel : public Panel {
 public:
  enum class Kind { Experience, Loyalty };

  struct Options {
    Kind kind;
    const Subject& subject;
    std::string head;
    core::Portions chosen;
    Callback confirm;
    Callback cancel;
  };

  explicit MaterialPanel(const Options& options);

  const core::Portions& chosen() const { return chosen_; }
  void choose(size_t row, int count);

  void press(Point at);
  void repeat();
  void letGo() { hold_.reset(); }

 private:
  struct Row {
    const int* held;
    AtlasLabel* count;
  };
  struct Hold {
    size_t row;
    int step;
    int ticks_to_wait = 2;
  };

  void addRow(const Material& material, std::string_view effect);
  // False at the end of the row's range.
  bool apply(const Hold& hold);

  const MaterialLayout& layout_;
  core::Portions chosen_;
  std::vector<Row> rows_;
  std::optional<Hold> hold_;
};

}  // namespace screens::growth
