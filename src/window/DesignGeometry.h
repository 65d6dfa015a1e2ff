#pragma once

#include <span>
#include <string_view>

#include <QRect>

namespace dashwatch::window {

// A control of the window's design: its object name, its parent's, and its place and size
// within the parent's client area, in pixels at 96 dpi. Labels keep the place and size
// themselves to their text.
struct DesignPlace {
  std::string_view name;
  std::string_view parent;
  QRect geometry;
};

// Every placed control of the window, the one table the layout places them by and its test
// checks them against.
std::span<const DesignPlace> DesignPlaces();

// The control's place; a name the table does not hold is the program's own mistake.
QRect DesignGeometry(std::string_view name);

}  // namespace dashwatch::window
