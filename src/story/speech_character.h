#pragma once
/// A visiting character's talk switch: while this component is enabled the visitor answers taps with a
/// talk, and the class-wide `TalkRadey` says whether any visitor may be tapped to talk at all (the
/// input locks clear it while panels and dialogues are open).

#include "engine/scene/component.h"

/// SpeechCharacter: the component that turns taps on a visitor into talks.
class SpeechCharacter : public engine::Component {
public:
    /// Whether visitors may be tapped to talk now; false until a visitor or an unlock allows it.
    inline static bool TalkRadey = false;
};
