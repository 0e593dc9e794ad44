// The control classes, in the order the host registers them. A class is added here, in one
// line, and its notes in class_notes.h; its folder under controls/ defines <Name>Definition,
// the record the host reads and writes, and <Name>Class, what registration hands over.
#pragma once

#include "registry/definition_builder.h"
#include "registry/definition_records.h"

#define CLASSIC_CONTROL_CLASSES(X) \
    X(BevelButton)                 \
    X(ChasingArrows)               \
    X(ProgressWheel)               \
    X(LittleArrows)                \
    X(UpDownArrows)                \
    X(Placard)                     \
    X(Separator)                   \
    X(PopupArrow)                  \
    X(DisclosureTriangle)          \
    X(ImageWell)

#define CLASSIC_DECLARE_CONTROL_CLASS(name)   \
    extern ControlDefinition name##Definition; \
    extern const registry::RegisteredClass name##Class;
CLASSIC_CONTROL_CLASSES(CLASSIC_DECLARE_CONTROL_CLASS)
#undef CLASSIC_DECLARE_CONTROL_CLASS
