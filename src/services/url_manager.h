#pragma once
/// URLManager: a link whose address the remote settings may replace, under the setting named after
/// its object (or `nameRequest`). The first fetch of a run decides it and it is kept in the store;
/// until then `defoltURL` serves. A fetched address opens only when it is a web or mail link.

#include "engine/scene/component.h"

#include <string>

/// The address of the page `setting` of the build ("links.json"), or the one the remote settings gave
/// it at an earlier fetch.
std::string pageAddress(const std::string& setting);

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

    /// The address of the page setting `key`: the one a fetch kept ("adress" + key), else `fallback`;
    /// empty when the kept one is of a kind that is not opened.
    static std::string addressOf(const std::string& key, const std::string& fallback);
    /// Keeps `fetched` as the address of `key` when it differs from what is kept (or, with nothing
    /// kept, from `fallback`).
    static void keep(const std::string& key, const std::string& fetched, const std::string& fallback);

private:
    bool listening_ = false;
};
