/*
 * Compiles the effect and animation sources of the content directory and plans one ExportJson job
 * for each armature. The compiler hands back a library, whose drawn pictures must already be in
 * the plan, while its lettering pictures are added here.
 */
#include "bake/animations.h"

#include <algorithm>

#include "bake/animations_model.h"

namespace bake {
namespace {

animations::Library load(const std::filesystem::path& content, const Catalogue& catalogue) {
  std::vector<Line> lines;
  // Effects come first, because an effect becomes known when its statement runs, so it must stand
  // before the movements that call it.
  for (const char* extension : {".effects", ".anim"}) {
    for (const auto& file : filesIn(content / "animations", extension)) {
      std::ranges::move(readLines(file), std::back_inserter(lines));
    }
  }
  Values skills;
  for (const Record& record : catalogue.records) {
    if (record.kind == core::Kind::None) skills["skill" + std::to_string(record.row)] = record.name;
  }
  return animations::compile(lines, skills);
}

}  // namespace

void addAnimations(Plan& plan, const Pictures& pictures, const Catalogue& catalogue) {
  const animations::Library library = load(plan.content(), catalogue);
  for (const auto& [picture, place] : library.drawn) {
    if (!plan.has(picture)) throw Error(place, "no list has the picture " + picture);
  }
  for (const auto& [picture, line] : library.lettering) pictures.add(plan, line);
  for (const animations::Armature& armature : library.armatures) {
    std::string json = toJson(armature);
    plan.add({"Action/" + armature.name + ".ExportJson", armature.place, json, [json] { return json; }});
  }
}

}  // namespace bake
