/*
 * Expands the braces of a line, parses each resulting member into names, a size and layers, and
 * files one job for each name given. Drawing waits until a job's make is called, so a malformed
 * line fails while the plan is being built, but a large icon fails only in its job. The jobs share
 * ownership of the templates and can outlive the Pictures that made them.
 */
#include "bake/pictures.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "bake/canvas.h"
#include "bake/composer.h"
#include "bake/legibility.h"

namespace bake {
namespace {

constexpr int kLongestSide = 8192;

// What is laid over a button's second and third name.
constexpr const char* kStates[] = {nullptr, "pressed", "disabled"};

// The range is tested before the cast, so the cast cannot overflow. The floor test refuses numbers
// such as 1.5.
int wholeNumber(const std::string& text, int least) {
  const auto number = toNumber(text);
  if (!number || *number < least || *number > kLongestSide || *number != std::floor(*number)) {
    throw std::runtime_error(fmt::format("'{}' is no whole number from {} to {}", text, least, kLongestSide));
  }
  return static_cast<int>(*number);
}

// "a,b,c", "1..9" or "01..12".
std::vector<std::string> membersOf(const std::string& family) {
  const size_t dots = family.find("..");
  // A comma decides for a list, even where ".." occurs as well.
  if (dots == std::string::npos || family.find(',') != std::string::npos) return split(family, ',');
  std::vector<std::string> members;
  const int last = wholeNumber(family.substr(dots + 2), 0);
  for (int i = wholeNumber(family.substr(0, dots), 0); i <= last; ++i) {
    // The count of characters before the dots is the least width: "08..10" gives 08, 09 and 10,
    // while "8..10" gives 8, 9 and 10.
    members.push_back(fmt::format("{:0{}}", i, dots));
  }
  if (members.empty()) throw std::runtime_error("{" + family + "} counts backwards");
  return members;
}

// All the braces of a line advance together.
std::vector<std::string> expandFamily(std::string text) {
  // "a{1,2}b{x,y}" gives "a1bx" and "a2by", not four lines. Each round consumes the text up to its
  // closing brace, and what is left at the end goes onto every line.
  std::vector<std::string> lines{""};
  bool first = true;
  for (size_t open = 0; (open = text.find('{')) != std::string::npos; first = false) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("missing '}'");
    const auto members = membersOf(text.substr(open + 1, close - open - 1));
    // The first braces fix the number of lines; later ones must match it, even when it is one.
    if (first) lines.resize(members.size());
    if (members.size() != lines.size()) {
      throw std::runtime_error(fmt::format("braces of {} and of {} members", lines.size(), members.size()));
    }
    for (size_t i = 0; i < lines.size(); ++i) lines[i] += text.substr(0, open) + members[i];
    text.erase(0, close + 1);
  }
  for (std::string& line : lines) line += text;
  return lines;
}

// The position of a name selects its entry in kStates, so the order of the names matters.
struct Picture {
  std::vector<std::string> names;
  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
};

Picture parse(const std::string& text) {
  const auto words = splitWords(text);
  // With fewer than three words the size is empty text, which splits into one part and so meets
  // the same error.
  const auto size = split(words.size() < 3 ? "" : words[1], 'x');
  if (size.size() != 2) throw std::runtime_error("expected a name, WIDTHxHEIGHT and a template");
  Picture picture{split(words[0], ','), wholeNumber(size[0], 1), wholeNumber(size[1], 1), {Layer()}};
  if (picture.names.size() > std::size(kStates))
    throw std::runtime_error("a button has three states at most");
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i] != "|") {
      // A "|" opens a new layer only when the last one has words, so at most the last can end up
      // empty. That one is erased after the loop.
      picture.layers.back().push_back(words[i]);
    } else if (!picture.layers.back().empty()) {
      picture.layers.emplace_back();
    }
  }
  std::erase(picture.layers, Layer());
  return picture;
}

// The icon set is for marks; a larger thing is drawn in its own colours.
void refuseLargeIcons(const Composition& composition) {
  if (composition.large_icons.empty()) return;
  std::vector<std::string> marks = composition.large_icons;
  std::ranges::sort(marks);
  // unique drops only neighbours that are equal, hence the sort before it.
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
  throw std::runtime_error(fmt::format(
      "the icon set is for marks of {} pixels or less, and this draws {}; draw the thing in its own colours "
      "(`drawn`, or a template of templates/things)",
      kLargestMark, fmt::join(marks, ", ")));
}

}  // namespace

Pictures::Pictures(const std::filesystem::path& content, const std::filesystem::path& icons)
    : templates_(std::make_shared<Templates>(content / "templates", icons)) {}

void Pictures::add(Plan& plan, const Line& line) const try {
  for (const std::string& member : expandFamily(line.text)) {
    const Picture picture = parse(member);
    for (size_t state = 0; state < picture.names.size(); ++state) {
      // An empty name skips its state: "a.png,,c.png" makes the plain and the disabled picture but
      // no pressed one.
      if (picture.names[state].empty()) continue;
      auto layers = picture.layers;
      if (kStates[state] != nullptr) layers.push_back({kStates[state]});
      // The closure holds copies and a share in the templates, because it runs after this call has
      // returned and perhaps on another thread.
      plan.add({picture.names[state], line.place,
                fmt::format("{}x{} {}", picture.width, picture.height, templates_->fingerprint(layers)),
                [templates = templates_, layers, width = picture.width, height = picture.height] {
                  Canvas canvas(width, height);
                  const Composition composition = compose(*templates, layers, width, height);
                  refuseLargeIcons(composition);
                  canvas.draw(composition.svg);
                  checkContrast(composition, canvas);
                  return canvas.png();
                }});
    }
  }
} catch (const Error&) {
  // An Error already begins with its place; wrapping it again would print the place twice.
  throw;
} catch (const std::exception& error) {
  throw Error(line.place, error.what());
}

void Pictures::addLists(Plan& plan) const {
  // The files come sorted and their lines in order, so the plan has the same order on each run.
  for (const auto& file : filesIn(plan.content() / "pictures", ".list")) {
    for (const Line& line : readLines(file)) add(plan, line);
  }
}

}  // namespace bake
