/*
 * Describes the pictures of the catalogue's records and of the people in figures.txt as lines of
 * text, and hands them to Pictures. addTablePictures() sends generals and figures to
 * addPortraits() and the other records to addCards(). Both check words of the look against the
 * template sources, join them into a layer, and pass it with a path and a size through add(). The
 * Studio keeps the template sources it has read, so one Studio serves the whole run.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "bake/tables.h"

namespace bake {
namespace {

using core::Kind;

constexpr std::string_view kLarge = "270x270";
constexpr std::string_view kSmall = "94x94";
constexpr std::string_view kSkillMark = "28x28";
constexpr std::string_view kSkillName = "112x28";

struct Banner {
  std::string_view emblem;
  std::string_view dye;
};
constexpr Banner kFactionBanners[] = {
    {"蜀", "green"}, {"魏", "blue"}, {"吴", "red"}, {"群", "purple"}, {"野", "teal"}};
constexpr Banner kBanditBanner{"寇", "brown"};
constexpr std::string_view kGradeMetals[] = {"gold", "silver", "bronze"};
constexpr int kCommonGrade = 3;

// The words of a general's look, in order. A colour has a prefix in the palette; the others are parts.
struct Trait {
  std::string_view name;
  std::string_view palettePrefix;
};
// Words are matched to traits by position alone, so a change of order here changes the meaning of
// the looks in the sources. The metal must stay last, because addPortraits() appends it when it is
// left out.
constexpr Trait kTraits[] = {{"face"},          {"skin", "skin_"},  {"eyes"}, {"beard"},
                             {"hair", "hair_"}, {"headwear"},       {"body"}, {"weapon"},
                             {"cloth", "dye_"}, {"metal", "metal_"}};

class Studio {
 public:
  Studio(Plan& plan, const Pictures& pictures) : plan_(plan), pictures_(pictures) {}

  void addPortraits(const Record& person, const Banner& banner) {
    const std::string_view metal = kGradeMetals[person.grade - 1];
    auto look = person.look;
    // With nine words the metal follows the grade: grade 2 adds "silver", which ends the layer
    // with metal=metal_silver. A tenth word in the source overrides that, while the frame given by
    // grade= still follows the grade.
    if (look.size() == std::size(kTraits) - 1) look.emplace_back(metal);
    if (look.size() != std::size(kTraits)) throw Error(person.place, "a look has nine or ten words");
    std::string layer = fmt::format("portrait {} emblem={} banner=dye_{} grade=metal_{}", person.name,
                                    banner.emblem, banner.dye, metal);
    for (size_t i = 0; i < look.size(); ++i) {
      // Traits without a prefix name a part in a template, which can be checked here. Colours are
      // passed on unchecked.
      if (kTraits[i].palettePrefix.empty()) requirePart(kTraits[i].name, look[i], person.place);
      layer += fmt::format(" {}={}{}", kTraits[i].name, kTraits[i].palettePrefix, look[i]);
    }
    addBothSizes(person, layer);
  }

  void addCards(const Record& thing) {
    if (thing.look.size() < 2) throw Error(thing.place, "expected an icon and a tint");
    const bool isSkill = thing.kind == Kind::None;
    // A drawn skill says form=drawn, and its book also has art=1 from the catalogue. Either word
    // means that the icon must exist in drawn.svg.
    const bool drawn = std::ranges::find(thing.look, "form=drawn") != thing.look.end() ||
                       std::ranges::find(thing.look, "art=1") != thing.look.end();
    if (drawn) requireDrawn(thing.look[0], thing.place);
    const std::string icon = fmt::format("{} tint=dye_{}", thing.look[0], thing.look[1]);
    // The first two words are the icon and the tint; the rest go into the layer as written, after
    // the default form. A look of just two words adds nothing there.
    addBothSizes(thing, fmt::format("card {} name={} grade=metal_{} form={} {}", icon, thing.name,
                                    kGradeMetals[thing.grade - 1], isSkill ? "disc" : "plain",
                                    fmt::join(thing.look.begin() + 2, thing.look.end(), " ")));
    if (!isSkill) return;
    // The flag is written as 1 or 0, so a drawn skill gives drawn=1.
    add(thing, thing.markPicture(), kSkillMark, fmt::format("skill-mark {} drawn={:d}", icon, drawn));
    add(thing, thing.namePicture(), kSkillName, "skill-name " + thing.name);
  }

 private:
  void add(const Record& record, const std::string& picture, std::string_view size,
           const std::string& layer) {
    pictures_.add(plan_, {record.place, fmt::format("{} {} {}", picture, size, layer)});
  }

  void addBothSizes(const Record& record, const std::string& layer) {
    add(record, record.largePicture(), kLarge, layer);
    add(record, record.smallPicture(), kSmall, layer);
  }

  // A template draws nothing for a part that it does not know, which would let a slip of the pen pass.
  void requirePart(std::string_view trait, const std::string& part, const Place& place) {
    // The first request creates an empty entry, which tells that the file is still to be read. The
    // keys are views of string literals, so they outlive the map.
    std::string& source = templates_[trait];
    if (source.empty())
      source = readFile(plan_.content() / fmt::format("templates/portrait/bust-{}.svg", trait));
    // The character after the name must end the word, so "cap" is not accepted because of
    // "part=cape".
    if (source.find("part=" + part + "?>") == source.npos &&
        source.find("part=" + part + " ") == source.npos) {
      throw Error(place, fmt::format("unknown {} '{}'", trait, part));
    }
  }

  // Nor does `drawn` for a thing that it does not know: the card would show an empty disc.
  void requireDrawn(const std::string& thing, const Place& place) {
    std::string& source = templates_["drawn"];
    if (source.empty()) source = readFile(plan_.content() / "templates/things/drawn.svg");
    if (source.find("icon=" + thing + "?>") == source.npos)
      throw Error(place, fmt::format("unknown drawn thing '{}'", thing));
  }

  Plan& plan_;
  const Pictures& pictures_;
  std::map<std::string_view, std::string> templates_;
};

}  // namespace

void addTablePictures(Plan& plan, const Catalogue& catalogue, const Pictures& pictures) {
  Studio studio(plan, pictures);
  for (const Record& record : catalogue.records) {
    if (record.kind == Kind::General) {
      studio.addPortraits(record, kFactionBanners[record.subKind - 1]);
    } else if (!record.alias) {
      // An alias shares its key with the original and would give the same picture paths, so it is
      // passed over.
      studio.addCards(record);
    }
  }
  for (const Line& line : readLines(plan.content() / "tables/figures.txt")) {
    const auto cells = cellsOf(line, 3);
    // As a general of the common grade, a figure gets bronze and its pictures go to the same
    // folders as those of the generals. The unnamed fields keep their defaults.
    studio.addPortraits({.place = line.place,
                         .kind = Kind::General,
                         .grade = kCommonGrade,
                         .key = cells[0],
                         .name = cells[1],
                         .look = splitWords(cells[2])},
                        kBanditBanner);
  }
}

}  // namespace bake
