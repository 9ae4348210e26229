#pragma once
/// URLManager: a link whose address the remote settings may replace, under the setting named after
/// its object (or `nameRequest`). The first fetch of a run decides it and it is kept in the store;
/// until then `defoltURL` serves. A fetched address opens only when it is a web or mail link.

#include "engine/scene/component.h"

#include <string>

class URLManager : public engine::Component {
public:
    std::string nameRequest; ///< the remote key; empty: the object's name
    std::string defoltURL;   ///< the address until one is fetched
    std::string adress;      ///< the address read at the last fetch
    bool loaded = false;     ///< a fetch has been taken

    void start() override;
    /// Asks for a fetch and takes the address from the first that completes; asking again only
    /// fetches again.
    void Order();
    void LoadKeys();
    /// Stores `adress` when it differs from what is stored.
    void UpdateAdress();
    /// The click handler: opens the stored address, or `defoltURL` when none is stored.
    void OpenSocialURL();
    /// The address a click would open; empty when it opens nothing.
    std::string address() const;

private:
    bool listening_ = false;
};
