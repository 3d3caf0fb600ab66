#include "whole/Audit.hpp"

#include <set>

#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "engine/Utf8.hpp"

namespace brodek::whole {

namespace {

// Where an object sits, by the names of its ancestors.
std::string pathOf(const engine::DisplayObject& obj) {
  std::vector<const std::string*> names;
  for (const engine::DisplayObject* o = obj.parent(); o; o = o->parent()) {
    if (!o->name().empty()) names.push_back(&o->name());
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path.append(**it).append("/");
  return path.append(obj.name().empty() ? "?" : obj.name());
}

void audit(const engine::DisplayObject& obj, const engine::FontLibrary& fonts, std::vector<std::string>& out) {
  if (const auto* clip = dynamic_cast<const engine::Clip*>(&obj)) {
    if (clip->numFrames() == 0) out.push_back(pathOf(obj).append(": no frames"));
    for (int i = 0; i < clip->numFrames(); ++i) {
      if (!clip->frameTexture(i)) {
        std::string fault = pathOf(obj);
        fault.append(": frame ").append(std::to_string(i)).append(" of ").append(std::to_string(clip->numFrames()));
        out.push_back(fault.append(" has no picture"));
        break;
      }
    }
  } else if (const auto* image = dynamic_cast<const engine::Image*>(&obj)) {
    if (!image->texture()) out.push_back(pathOf(obj).append(": no picture"));
  } else if (const auto* field = dynamic_cast<const engine::TextField*>(&obj)) {
    std::string shown;
    for (const std::string& line : field->layout().lines) shown += line;
    if (std::string lacking = lettersMissing(fonts, field->format().font, shown); !lacking.empty()) {
      std::string fault = pathOf(obj);
      fault.append(" \"").append(field->text()).append("\": ").append(lacking);
      out.push_back(std::move(fault));
    }
  }
  if (const auto* box = dynamic_cast<const engine::Container*>(&obj)) {
    for (const auto& child : box->children()) audit(*child, fonts, out);
  }
}

void collectPressable(const engine::DisplayObject& obj, bool heard, engine::Point stage,
                      std::vector<engine::Rect>& out) {
  if (!obj.visible || !obj.touchable) return;
  heard = heard || obj.hasEventListener(engine::events::Touch);
  const auto* box = dynamic_cast<const engine::Container*>(&obj);
  if (!box) {
    engine::Rect r = obj.bounds(nullptr);
    if (heard && r.width > 0 && r.height > 0 && r.x < stage.x && r.y < stage.y && r.x + r.width > 0 &&
        r.y + r.height > 0) {
      out.push_back(r);
    }
    return;
  }
  for (const auto& child : box->children()) collectPressable(*child, heard, stage, out);
}

}  // namespace

std::vector<engine::Rect> pressable(const engine::DisplayObject& root, engine::Point stageSize) {
  std::vector<engine::Rect> out;
  collectPressable(root, false, stageSize, out);
  return out;
}

std::string lettersMissing(const engine::FontLibrary& fonts, const std::string& font, const std::string& text) {
  const engine::BitmapFont* bitmap = fonts.bitmapFont(font);
  const engine::VectorFace* face = bitmap ? nullptr : fonts.face(font);
  if (!bitmap && !face) return text.empty() ? std::string() : std::string("no font ").append(font);
  std::set<char32_t> lacking;
  for (char32_t c : engine::utf8::decode(text)) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (bitmap ? !bitmap->glyph(c) : !face->hasGlyph(c)) lacking.insert(c);
  }
  if (lacking.empty()) return {};
  std::string list = font;
  list.append(" lacks");
  for (char32_t c : lacking) engine::utf8::append(list.append(" "), c);
  return list;
}

std::vector<std::string> auditTree(const engine::DisplayObject& root, const engine::FontLibrary& fonts) {
  std::vector<std::string> out;
  audit(root, fonts, out);
  return out;
}

}  // namespace brodek::whole
