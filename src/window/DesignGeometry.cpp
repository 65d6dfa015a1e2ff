/*
 * Holds the fixed table of where the window's controls sit and looks places up in it by object
 * name. DesignPlaces hands out the whole table and DesignGeometry a single rectangle, both reading
 * the same constant array.
 */
#include "DesignGeometry.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace dashwatch::window {

namespace {

// Rectangles are x, y, width, height within the parent, so a window position is the sum along the
// parent chain: Speed at (35, 23) inside GroupBox1 at (8, 8) lies at (43, 31) in Form1. The array
// size must match the rows, since a larger one would append entries with empty names.
constexpr std::array<DesignPlace, 32> kDesign = {{
    {"SpeedButton1", "Form1", {416, 108, 66, 22}},
    {"Road", "Form1", {100, 99, 10, 39}},
    {"rpm", "Form1", {280, 104, 9, 29}},
    {"Gear", "Form1", {216, 104, 9, 29}},
    {"GroupBox1", "Form1", {8, 8, 289, 90}},
    {"Speed", "GroupBox1", {35, 23, 99, 64}},
    {"Label4", "GroupBox1", {136, 23, 33, 64}},
    {"Limit", "GroupBox1", {175, 23, 99, 64}},
    {"GroupBox3", "Form1", {312, 8, 170, 90}},
    {"CCSpeed", "GroupBox3", {35, 23, 99, 64}},
    {"Button1", "Form1", {8, 108, 75, 22}},
    {"Config", "Form1", {8, 144, 474, 329}},
    {"GroupBox5", "Config", {14, 16, 460, 49}},
    {"TMSAddress", "GroupBox5", {11, 16, 438, 21}},
    {"GroupBox6", "Config", {14, 71, 156, 49}},
    {"TMSPort", "GroupBox6", {11, 16, 134, 21}},
    {"Bouyomichan", "Config", {14, 126, 187, 41}},
    {"GroupBox7", "Config", {14, 173, 156, 49}},
    {"BYCPort", "GroupBox7", {11, 16, 134, 21}},
    {"Label1", "Config", {14, 228, 91, 13}},
    {"VolumeLabel", "Config", {294, 231, 28, 13}},
    {"Volume", "Config", {14, 247, 318, 42}},
    {"Button2", "Config", {350, 250, 113, 25}},
    {"VoiceTest", "Config", {350, 281, 113, 25}},
    {"SpeedOver", "Config", {14, 292, 227, 17}},
    {"Panel1", "Config", {223, 71, 240, 149}},
    {"Label2", "Panel1", {40, 8, 69, 25}},
    {"Version", "Panel1", {136, 8, 54, 25}},
    {"Label3", "Panel1", {12, 56, 221, 36}},
    {"LinkLabel1", "Panel1", {60, 114, 107, 19}},
    // Below the design's settings panel, which has no room left: Dashwatch's own row.
    {"MoreSettings", "Form1", {8, 477, 474, 25}},
    {"PreferencesButton", "MoreSettings", {350, 0, 113, 25}},
}};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const DesignPlace> DesignPlaces() {
  return kDesign;
}

QRect DesignGeometry(std::string_view name) {
  const auto found = std::find_if(kDesign.begin(), kDesign.end(),
                                  [name](const DesignPlace& place) { return place.name == name; });
  // Names match exactly, case included, and an unknown one throws rather than yielding an empty
  // rectangle that would hide the mistake.
  if (found == kDesign.end()) throw std::logic_error("no design place for " + std::string(name));
  return found->geometry;
}

}  // namespace dashwatch::window
