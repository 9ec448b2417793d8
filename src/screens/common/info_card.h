// The cards that show one general, piece of equipment, item or skill in full. Each has a close button; its
// owner adds the buttons at its foot, and removes it.
//
//   card_ = open<GeneralCard>(40, selectedGeneral(id), close);
//   card_->addFootButton(90, "Button/tisheng3.png", strengthen);
#pragma once

#include "screens/common/facts.h"
#include "screens/common/panel.h"

namespace screens {

struct CardLayout {
  std::string_view frame;
  float frame_y;
  std::string_view title;
  float title_y;
  std::string_view heading;  // of the description
  float description_y;
  Point picture;  // the centre of the large one
  Face button;
  float button_y;
  float caption_lift;
};

namespace card {
constexpr CardLayout kGeneral{"Background/bg_big474678.png",
                              423,
                              "Title/jianglingxinxi.png",
                              728,
                              "Thing/renwuzhi.png",
                              311,
                              {150, 510},
                              face::kJade,
                              122,
                              8};
constexpr CardLayout kEquipment{"Background/bg_big474600.png",
                                455,
                                "Title/zhuangbeixinxi.png",
                                723,
                                "Thing/zhuangbeizhi.png",
                                303,
                                {150, 503},
                                face::kDialog,
                                207,
                                6};
constexpr CardLayout kItem{"Background/bg_big474553.png",
                           455,
                           "Title/wupinxinxi.png",
                           700,
                           "Thing/wupinzhi.png",
                           310,
                           {150, 481},
                           face::kDialog,
                           227,
                           6};
}  // namespace card

// Frame, title, description and close button.
class InfoCard : public Panel {
 public:
  InfoCard(const CardLayout& layout, std::string_view description, Callback close);

  // Its children are placed as on the screen.
  Node& page() { return page_; }

  // `x` is on the screen.
  CaptionedButton& addFootButton(float x, std::string_view caption, Callback on_press);

 private:
  CardLayout layout_;
  Node& page_;
};

// The two tabs beside a general's picture, and his skill lines. It takes no touches: the screen asks `tabAt`.
class SkillPages : public Node {
 public:
  static std::optional<core::Role> tabAt(Point view_point);

  // The page of the general's role.
  void showPage(const GeneralFacts& general, const SkillStyle& style);
};

class GeneralCard : public InfoCard {
 public:
  GeneralCard(const GeneralFacts& general, Callback close, const SkillStyle& style = {});

  // Shows and counts the lines of the role that these facts name.
  void showSkills(const GeneralFacts& general, const SkillStyle& style = {});

 private:
  UnitSheet& sheet_;
  SkillPages& skills_;
};

class EquipmentCard : public InfoCard {
 public:
  EquipmentCard(const EquipmentFacts& equipment, Callback close, const SkillStyle& style = {});
};

// For what cannot be raised: an item or a skill.
struct ItemFacts {
  std::string name;
  std::string description;
  std::string picture;
};

// The picture and name of such a thing, with the picture's centre at `place`.
void addItemSheet(Node& parent, Place place, std::string_view name, std::string_view picture);

class ItemCard : public InfoCard {
 public:
  ItemCard(const ItemFacts& item, Callback close);
};

}  // namespace screens
