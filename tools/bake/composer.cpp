/*
 * Turns a stack of layers, each a template's name with boxes and values, into one SVG string plus
 * lists of its captions and overly large icons. Composer::draw() settles a layer's box and values,
 * and run() then carries out the template's steps, which may draw further templates and so lead
 * back to draw(). The captions, the icon size and the nesting depth are shared by all these calls,
 * so one Composer serves the whole picture.
 */
#include "bake/composer.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>

#include "bake/lettering.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 32;

struct Box {
  double x, y, width, height;
};

// Values are kept as text, so a computed number is cut to six significant digits: a third becomes
// 0.333333.
std::string written(double number) { return fmt::format("{:.6g}", number); }

bool isOn(const std::string& value) { return !value.empty() && value != "0" && value != "none"; }

bool isBox(const std::string& word) { return word.starts_with('@') || word.starts_with('~'); }

// Only a template's first value may go without its name, so a second such word would replace it.
void checkUnnamedValues(const Layer& layer) {
  const std::string* first = nullptr;
  for (size_t i = 1; i < layer.size(); ++i) {
    if (isBox(layer[i]) || layer[i].find('=') != std::string::npos) continue;
    if (first != nullptr) {
      throw std::runtime_error(
          fmt::format("'{}' has two unnamed values, '{}' and '{}'", layer.front(), *first, layer[i]));
    }
    first = &layer[i];
  }
}

// "@left,top,width,height", or "~x,y,width,height": the centre, with y upwards as in the screens' layouts.
Box boxOf(const std::string& word, const Values& parent) {
  // Commas inside brackets don't separate, so a call such as min(w,h) stays in one part.
  std::vector<std::string> parts(1);
  int brackets = 0;
  for (const char c : word.substr(1)) {
    brackets += (c == '(') - (c == ')');
    if (c == ',' && brackets == 0) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  if (parts.size() != 4) throw std::runtime_error("a box has four numbers: '" + word + "'");
  Box box{evaluate(parts[0], parent), evaluate(parts[1], parent), evaluate(parts[2], parent),
          evaluate(parts[3], parent)};
  if (box.width <= 0 || box.height <= 0) throw std::runtime_error("too small for the box '" + word + "'");
  if (word.front() == '~') {
    // In a parent 100 high, "~50,30,20,10" becomes left 40 and top 65, which is 100 - 30 - 5.
    box.x -= box.width / 2;
    box.y = evaluate("h", parent) - box.y - box.height / 2;
  }
  return box;
}

class Composer {
 public:
  explicit Composer(const Templates& templates) : templates_(templates) {}

  std::vector<Caption> takeCaptions() { return std::move(captions_); }
  std::vector<std::string> takeLargeIcons() { return std::move(large_icons_); }
  void startLayer() { layer_start_ = static_cast<int>(captions_.size()); }

  // Adds the layer to `svg`.
  void draw(const Layer& layer, const Values& parent, std::string& svg) {
    // Templates may draw one another, so endless recursion is stopped here: 32 levels pass and the
    // 33rd throws.
    if (++depth_ > kDeepestNesting) throw std::runtime_error("'" + layer.front() + "' draws itself");
    const Template& source = templates_.named(layer.front());
    checkUnnamedValues(layer);
    Values values = source.defaults;
    // Without a box word, the layer fills its parent. Box formulas read the parent's values, not
    // the layer's own.
    Box box = boxOf("@0,0,w,h", parent);
    for (size_t i = 1; i < layer.size(); ++i) {
      if (isBox(layer[i])) {
        box = boxOf(layer[i], parent);
      } else {
        assign(layer.front(), layer[i], values);
      }
    }
    // Set after the layer's words, so these three win over defaults of the same names.
    values["w"] = written(box.width);
    values["h"] = written(box.height);
    // The number grows with every template drawn, so SVG ids that begin with it don't clash when a
    // template is used twice.
    values["id"] = fmt::format("n{}_", ++instances_);
    // A covering template takes over all that has been drawn so far in `svg`, and must put `below`
    // into its own markup or that drawing is lost. The shift by minus the box cancels the
    // translation added at the end, so the drawing stays where it was.
    if (source.covers) {
      values["below"] = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", -box.x, -box.y, svg);
      svg.clear();
    }

    // An icon's own box is the mark's size, though its glyph is drawn a little inside it.
    const double outer_icon = icon_size_;
    if (layer.front() == "icon") icon_size_ = std::max(box.width, box.height);
    // The built-in shape comes first, so the template's own steps paint over it.
    std::string own = primitive(layer.front(), values, box);
    run(source.steps, values, own);
    // Put back, so that the size holds for what is nested in the icon but not for what follows it.
    icon_size_ = outer_icon;
    svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", box.x, box.y, own);
    --depth_;
  }

 private:
  // The template's defaults are the list of names it accepts, so a misspelt name throws instead of
  // being ignored. The first '=' divides, so a value may contain more of them.
  void assign(const std::string& name, const std::string& word, Values& values) const {
    const size_t equals = word.find('=');
    const bool bare = equals == std::string::npos;
    const auto value = values.find(bare ? templates_.named(name).main_value : word.substr(0, equals));
    if (value == values.end()) {
      std::string known;
      for (const auto& [key, ignored] : values) known += ' ' + key;
      throw std::runtime_error(fmt::format("'{}' does not take '{}'; it takes:{}", name, word, known));
    }
    value->second = bare ? word : word.substr(equals + 1);
  }

  // Two template names have shapes made in code; the others give an empty string and rely on their
  // steps.
  std::string primitive(const std::string& name, Values& values, const Box& box) {
    if (name == "glyphs") {
      return marked(outlineOf({values["text"], box.width, box.height, evaluate("size", values),
                               values["align"], isOn(values["vertical"]), isOn(values["wrap"])}),
                    values["text"]);
    }
    if (name != "silhouette" || values["icon"].empty()) return "";
    // A Chinese character serves as an icon too.
    if (!g_str_is_ascii(values["icon"].c_str()))
      return marked(outlineOf({values["icon"], box.width, box.height}), values["icon"]);
    // Outside an icon `icon_size_` is 0, and the silhouette's own box counts. A large icon is
    // reported but still drawn.
    const double size = icon_size_ > 0 ? icon_size_ : std::max(box.width, box.height);
    if (size > kLargestMark)
      large_icons_.push_back(fmt::format("'{}' {} pixels wide", values["icon"], std::lround(size)));
    return templates_.icons().outlineOf(values["icon"], box.width, box.height);
  }

  // Numbers the path, so that it can be matched with its entry in `captions_`. Equal text drawn
  // again in one layer refers to its first copy: if a layer starting at 3 draws a word three
  // times, entries 3, 4 and 5 all have `first` 3.
  std::string marked(const Outline& outline, const std::string& text) {
    if (outline.path.empty()) return "";
    const auto copied = std::ranges::find_if(captions_, [&](const Caption& caption) {
      return caption.first >= layer_start_ && caption.text == text && caption.tall == outline.tall;
    });
    const int first = copied != captions_.end() ? copied->first : static_cast<int>(captions_.size());
    captions_.push_back({text, outline.tall, first});
    // The outline's path must begin with "<path ", as this opening is replaced by one with the
    // number.
    return fmt::format(R"svg(<path data-caption="{}" )svg", captions_.size() - 1) +
           outline.path.substr(std::string_view("<path ").size());
  }

  // The inside of a pair of braces: a value, "colour:shade" or arithmetic.
  std::string field(std::string_view text, const Values& values) const {
    // With a colon, the left side may be a value that holds a colour or a colour's own name, and
    // the right side is a formula for the shade.
    const size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    const auto value = values.find(name);
    if (colon == std::string_view::npos) {
      return value != values.end() ? value->second : written(evaluate(text, values));
    }
    return templates_.colour(value != values.end() ? value->second : std::string(name),
                             evaluate(text.substr(colon + 1), values));
  }

  // Inserted values aren't scanned again, so braces in a caption's text stay as they are. Pairs
  // can't be nested, as the first '}' closes.
  std::string filled(std::string_view text, const Values& values) const {
    std::string result;
    for (size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
      const size_t close = text.find('}', open);
      if (close == std::string_view::npos) throw std::runtime_error("a template lacks a '}'");
      result.append(text.substr(0, open)).append(field(text.substr(open + 1, close - open - 1), values));
      text.remove_prefix(close + 1);
    }
    return result.append(text);
  }

  // A known name alone asks whether it is on, and name=value compares text, so "1.0" doesn't equal
  // "1". Anything that doesn't start with a known name is arithmetic.
  static bool holds(const std::string& condition, const Values& values) {
    const auto sides = split(condition, '=');
    const auto value = values.find(sides[0]);
    if (value == values.end()) return evaluate(condition, values) != 0;
    return sides.size() == 1 ? isOn(value->second) : value->second == sides[1];
  }

  // A leading quote makes the right side text with braces; otherwise it is a formula, so with h at
  // 48 `size=h/2` stores 24.
  void let(const std::string& word, Values& values) const {
    const size_t equals = word.find('=');
    const std::string right = word.substr(equals + 1);
    const bool is_text = right.starts_with('\'');
    values[word.substr(0, equals)] =
        is_text ? filled(right.substr(1), values) : written(evaluate(right, values));
  }

  void repeat(const Step& step, Values& values, std::string& svg) {
    if (step.kind == Step::Kind::For) {
      // The count is worked out once, before the body can change the values it uses.
      const double count = evaluate(step.words[1], values);
      for (int i = 0; i < count; ++i) {
        values[step.words[0]] = std::to_string(i);
        run(step.body, values, svg);
      }
      return;
    }
    const std::string text = field(step.words[1], values);
    int index = 0;
    for (const char* c = text.c_str(); c < text.c_str() + text.size(); c = g_utf8_next_char(c)) {
      // Steps by whole UTF-8 characters, so a Chinese character isn't cut into its bytes.
      values[step.words[0]] = text.substr(c - text.c_str(), g_utf8_next_char(c) - c);
      values["index"] = std::to_string(index++);
      run(step.body, values, svg);
    }
  }

  // The bodies of conditions and loops share `values`, so what they set, loop variables included,
  // remains afterwards. A drawn template starts from its own defaults instead and gets just what
  // its words pass on.
  void run(const std::vector<Step>& steps, Values& values, std::string& svg) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Kind::Markup: svg += filled(step.words.front(), values); break;
        case Step::Kind::Let:
          for (const std::string& word : step.words) let(word, values);
          break;
        case Step::Kind::Draw: {
          Layer layer;
          // Braces are filled here, while bare formulas in a box word are left for boxOf, which
          // reads these same values as the parent's.
          for (const std::string& word : step.words) layer.push_back(filled(word, values));
          draw(layer, values, svg);
          break;
        }
        case Step::Kind::If:
          run(holds(step.words.front(), values) ? step.body : step.otherwise, values, svg);
          break;
        case Step::Kind::For:
        case Step::Kind::Each: repeat(step, values, svg); break;
      }
    }
  }

  const Templates& templates_;
  std::vector<Caption> captions_;
  std::vector<std::string> large_icons_;
  double icon_size_ = 0;
  int layer_start_ = 0;
  int instances_ = 0;
  int depth_ = 0;
};

}  // namespace

Composition compose(const Templates& templates, const std::vector<Layer>& layers, int width, int height) {
  const Values picture{{"w", written(width)}, {"h", written(height)}};
  Composer composer(templates);
  Composition composition;
  for (const Layer& layer : layers) {
    // Must come before draw(), so that a caption is never taken for a copy of one in an earlier
    // layer.
    composer.startLayer();
    composer.draw(layer, picture, composition.svg);
  }
  composition.captions = composer.takeCaptions();
  composition.large_icons = composer.takeLargeIcons();
  return composition;
}

}  // namespace bake
