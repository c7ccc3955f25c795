#include "app/util/UtilityPropertyTables.h"

#include "platform/display/DisplayObject.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {
std::string flag(bool value) { return value ? "true" : "false"; }
}  // namespace

const std::vector<DisplayObjectProperty> DISPLAY_OBJECT_PROPERTIES = {
    {"alpha", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.alpha()); }},
    {"buttonMode", "Boolean", "readwrite", [](const DisplayObject& o) { return flag(o.buttonMode()); }},
    {"height", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.height()); }},
    {"mouseEnabled", "Boolean", "readwrite", [](const DisplayObject& o) { return flag(o.mouseEnabled()); }},
    {"name", "String", "readwrite", [](const DisplayObject& o) { return o.name(); }},
    {"rotation", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.rotation()); }},
    {"scaleX", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.scaleX()); }},
    {"scaleY", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.scaleY()); }},
    {"visible", "Boolean", "readwrite", [](const DisplayObject& o) { return flag(o.visible()); }},
    {"width", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.width()); }},
    {"x", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.x()); }},
    {"y", "Number", "readwrite", [](const DisplayObject& o) { return numberText(o.y()); }},
};

}  // namespace vt
