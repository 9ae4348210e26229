#pragma once
/// ParseVkDon: a development aid that pulls the supporters' names out of a saved page of their
/// pictures (each name is a picture's alternative text) into one line, "♡name,♡name,♡", logging each.

#include "engine/scene/component.h"

#include <string>

class ParseVkDon : public engine::Component {
public:
    // Set on the scene object
    std::string str;       ///< the saved page
    std::string res = "♡"; ///< the names found, each followed by ",♡"

    void start() override { Parse(); }
    /// Appends each name in `str` to `res`. A picture's text without both its quotes throws
    /// `std::invalid_argument`, keeping the names before it.
    void Parse();
};
