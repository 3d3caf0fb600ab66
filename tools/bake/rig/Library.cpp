/*
 * Turns JSON shape specs into outlines and the named entries of a shape file into parts placed on
 * a figure. Loading and merging fill one map of raw JSON, and nothing in an entry is interpreted
 * until a part is asked for. Then its outlines, details and colours are parsed, mapped through the
 * rig and wound one way. A malformed entry therefore throws when the part is built, not when the
 * file is read.
 */
#include "Library.hpp"

#include <fstream>
#include <stdexcept>

namespace bake::rig {

// Arrays recurse and are flattened in order, so a spec may nest groups freely; an empty array
// gives no outlines.
std::vector<Poly> shapes(const nlohmann::json& s) {
  if (s.is_array()) {
    std::vector<Poly> out;
    for (const auto& e : s) {
      auto more = shapes(e);
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
  if (s.is_string()) return parsePath(s.get<std::string>());
  if (s.contains("e")) {
    const auto& e = s["e"];
    return {ellipse(e[0], e[1], e[2], e[3], e.size() > 4 ? e[4].get<double>() : 0.0)};
  }
  if (s.contains("r")) {
    // The key "r" has two meanings, radii beside "tube" and a rectangle alone, so "tube" has to be
    // tested first.
    if (s.contains("tube")) {
      std::vector<double> radii = s["r"].get<std::vector<double>>();
      return {tube(parsePath(s["tube"].get<std::string>()).at(0), radii)};
    }
    const auto& r = s["r"];
    return {rect(r[0], r[1], r[2], r[3])};
  }
  throw std::runtime_error("unknown shape " + s.dump());
}

Library Library::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  Library l;
  const auto doc = nlohmann::json::parse(in, nullptr, true, true);
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key().rfind("//", 0) != 0) l.parts_[it.key()] = it.value();
  return l;
}

void Library::merge(const Library& o) {
  for (const auto& [k, v] : o.parts_) parts_[k] = v;
}

bool Library::warps(const std::string& name, const std::string& flag) const {
  const auto it = parts_.find(name);
  return it != parts_.end() && it->second.value(flag, false);
}

namespace {

// A number picks a tone of the part's own material, a string is a plain colour, and a pair such as
// ["skin", 2] names another material and its tone.
Tone tone(const nlohmann::json& t) {
  Tone out;
  if (t.is_number()) {
    out.index = t.get<int>();
  } else if (t.is_string()) {
    out.plain = hex(t.get<std::string>());
  } else {
    out.material = t[0].get<std::string>();
    out.index = t[1].get<int>();
  }
  return out;
}

}  // namespace

Part Library::part(const std::string& name, const Map& place, const PartOptions& o) const {
  const auto it = parts_.find(name);
  if (it == parts_.end()) throw std::runtime_error("no part '" + name + "'");
  const auto& j = it->second;
  // The combined map holds references to `place` and `o`, so it must not outlive this call.
  const Map m = o.warp ? Map([&](Pt p) { return place(o.warp(p)); }) : place;
  // Winding is fixed after mapping because a mirroring map reverses it.
  auto onFigure = [&](const nlohmann::json& s) {
    std::vector<Poly> out;
    for (const auto& p : shapes(s)) out.push_back(ccw(mapped(m, p)));
    return out;
  };
  Part p;
  p.shapes = onFigure(j.at("shape"));
  p.material = o.material ? *o.material : j.value("mat", std::string("skin"));
  p.depth = j.value("d", 2.0);
  p.far = o.far;
  p.cast = j.value("cast", 0.0);
  p.lineWeight = j.value("lw", 1.0);
  p.highlight = j.value("hi", 1) != 0;
  p.silhouette = j.value("sil", 1) != 0;
  p.tone = j.value("tone", 1);
  if (j.contains("open") && !o.far) p.open = onFigure(j["open"]).at(0);
  if (j.contains("ghost") && !o.far) p.ghost = onFigure(j["ghost"]);
  if (j.contains("det"))
    for (const auto& d : j["det"]) {
      Detail e;
      e.line = d[0] == "l";
      if (e.line) {
        const auto spec = d[1].is_string() ? parsePath(d[1].get<std::string>()) : shapes(d[1]);
        e.path = mapped(m, spec.at(0));
        e.width = d.size() > 3 ? d[3].get<double>() : 1.0;
      } else {
        e.path = onFigure(d[1]).at(0);
      }
      e.tone = tone(d[2]);
      p.details.push_back(std::move(e));
    }
  return p;
}

void Library::add(Figure& f, const std::string& name, const Map& place, const PartOptions& o) const {
  f.push_back(part(name, place, o));
}

}  // namespace bake::rig
