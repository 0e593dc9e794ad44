/*
 * Holds the wording both pages share, so that they agree on introductions, defaults, placement and
 * image paths. The functions build plain text from the records and keep no state; escaping is left
 * to each page writer.
 */
#include <stdlib.h>

#include "cell_crops.h"
#include "reference_pages.h"

namespace reference {

// The number of classes is written out here, not counted, so it needs changing by hand when one is
// added. Both pages append a sentence about the gallery, so this must end as a complete sentence.
const char kIntroduction[] =
    "The ten control classes of ClassicControls.dll: for each, what it is for and how it answers the mouse and "
    "the keys, an example in the host's language, every property with its type, its default and what it does, "
    "every event with when it fires, every method, and pictures of its states, classic look and themed look "
    "side by side (each at actual size and magnified). The defaults are those of a freshly placed control; the "
    "caption and the font of a bevel button come from the host.";

const char kDeveloperIntroduction[] =
    "Everything above is read from the library itself: each class's definition records as the emulated host "
    "receives them when the library registers, and the defaults a freshly placed control reports through its "
    "getters (the emulated host's default caption is \"Untitled\" and its default font \"System\"; a real host "
    "gives its own). The names of values come from src/registry/named_values.h, the texts from "
    "src/registry/class_notes.h and src/registry/member_notes.h. Below, per class: the header of its record and "
    "each property row as recorded, with its type spelt as the row spells it, whether the host reads and "
    "writes the field directly or calls a getter or setter, and whether the host redraws after a store.";

// Uses the cell's index in the gallery's whole table, not its position within the class, so the
// path matches the crop file.
std::string CellImage(const char* lookName, const CellReference& cell) {
    return "cells/" + gallery::CropFileName(lookName, cell.index);
}

std::string DefaultText(const PropertyReference& property) {
    if (property.enumCount == 0) return property.defaultValue;
    // The default arrives as text: "3" is parsed to 3 and, if that value is named Center, gives "3
    // (Center)". A value without a known name stays a bare number.
    const named_values::NamedValue* named = NamedValueOf(property, atoi(property.defaultValue.c_str()));
    return named ? property.defaultValue + " (" + named->name + ")" : property.defaultValue;
}

std::string PlacedText(const ClassReference& c) {
    std::string text = "Placed at " + std::to_string(c.defaultWidth) + " x " + std::to_string(c.defaultHeight) + " pixels";
    if (!c.interfaces.empty()) text += "; implements the " + c.interfaces + " interface";
    return text + ".";
}

}  // namespace reference
