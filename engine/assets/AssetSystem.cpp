/*
 * Loads assets by address and reports them through handles and callbacks. The static front fills a
 * request and queues it; in a later frame's early update the request's addresses are mapped to
 * files, loaded by extension and handed to its callback. The entry behind a handle holds strong
 * references while the caches hold weak ones, so an asset can go once its entry and its other
 * holders let go. Loaders, object hooks and callbacks may release handles or ask for more, so
 * entries are looked up again after such code has run.
 */
#include "engine/assets/private/AssetSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/private/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Each system gets its own number, so a handle from an earlier system is not mistaken for one of
// the current system that has the same id.
uint32_t g_nextSerial = 1;

// Built on first use, so a loader can be registered from another file's static initialisation. The
// table is not tied to an AssetSystem, and registered loaders stay when the runtime goes.
std::unordered_map<std::string, Assets::Loader>& Loaders() {
    static std::unordered_map<std::string, Assets::Loader> loaders = [] {
        std::unordered_map<std::string, Assets::Loader> m;
        auto text = [](const std::string& address, const std::string& file,
                       std::string& error) -> std::shared_ptr<Asset> {
            auto content = FileSystem::ReadAllText(file);
            if (!content) {
                error = "cannot read " + AssetSystem::RelativeName(file);
                return nullptr;
            }
            return std::make_shared<TextAsset>(address, file, std::move(*content));
        };
        for (const char* ext : {".json", ".txt", ".csv", ".bytes"}) m.emplace(ext, text);
        return m;
    }();
    return loaders;
}

// The comparison is case-sensitive: ".Prefab" is not a template file.
bool IsTemplateFile(const std::string& ext) {
    return ext == ".prefab" || ext == ".scene";
}

// Lets a folder load pass over files of unknown kinds, which would otherwise fail the whole
// request.
bool HasLoader(const std::string& file) {
    const std::string ext = fs::path(file).extension().string();
    return IsTemplateFile(ext) || Loaders().count(ext) > 0;
}

}  // namespace

void Assets::RegisterLoader(const std::string& extension, Loader loader) {
    // Template extensions are refused because LoadFile tests for them before it consults the
    // table, so such a loader would not be called.
    if (extension.empty() || extension[0] != '.' || IsTemplateFile(extension) || !loader) {
        Log::Error("Assets::RegisterLoader: cannot register a loader for '" + extension + "'");
        return;
    }
    // Replaces an earlier loader for the extension, the built-in text ones included. Assets
    // already loaded and still alive keep coming from the cache.
    Loaders()[extension] = std::move(loader);
}

AssetSystem::AssetSystem() : serial_(g_nextSerial++) {
    systemToken_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [this] { Deliver(); });
}

AssetSystem::~AssetSystem() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(systemToken_);
}

std::optional<std::string> AssetSystem::MapAddress(const std::string& address) {
    std::string rest = address;
    // "Assets/ui/a.json" and "ui/a.json" lead to the same file and so share one cached asset.
    if (rest.rfind("Assets/", 0) == 0) rest = rest.substr(7);
    if (rest.empty() || rest[0] == '/' || rest.find('\\') != std::string::npos) return std::nullopt;
    // Whole path parts are compared: "ui/../a.json" is refused, while "ui/a..b.json" passes.
    for (const auto& part : fs::path(rest))
        if (part == "..") return std::nullopt;
    // The asset root first; files the build generates are found in the second root.
    const std::string primary = (fs::path(Resources::Root()) / rest).string();
    std::error_code ec;
    if (!fs::exists(primary, ec) && !Resources::GeneratedRoot().empty()) {
        std::string generated = (fs::path(Resources::GeneratedRoot()) / rest).string();
        if (fs::exists(generated, ec)) return generated;
    }
    // When neither root has the file, the path in the asset root is returned, and the caller's
    // check for existence fails with that path in its message.
    return primary;
}

std::string AssetSystem::RelativeName(const std::string& file) {
    for (const std::string* root : {&Resources::Root(), &Resources::GeneratedRoot()}) {
        // The file has to be longer than the root, which also makes file[from] below a valid read.
        if (root->empty() || file.size() <= root->size() || file.compare(0, root->size(), *root) != 0)
            continue;
        size_t from = root->size();
        // The root must end at a folder boundary: with root "/data", "/data/a.json" gives
        // "a.json", but "/database/a.json" does not match.
        if (root->back() != '/' && file[from] != '/') continue;
        while (from < file.size() && file[from] == '/') ++from;
        return file.substr(from);
    }
    return file;
}

// Loads at once, without the queue or an entry, so the returned pointer is what keeps the asset
// for the caller.
std::shared_ptr<Asset> AssetSystem::LoadAddress(const std::string& address, std::string& error) {
    auto file = MapAddress(address);
    if (!file) {
        error = "'" + address + "' is not a valid address";
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        error = "'" + address + "' not found (no file " + *file + ")";
        return nullptr;
    }
    return LoadFile(address, *file, error);
}

std::shared_ptr<Asset> AssetSystem::LoadFile(const std::string& address, const std::string& file,
                                             std::string& error) {
    // The file is the key, so a second address for it returns the live asset, which keeps the
    // address it was first loaded under. An expired entry falls through and is loaded anew.
    if (auto it = cache_.find(file); it != cache_.end())
        if (auto live = it->second.lock()) return live;
    // A file still being built is not in the cache yet. If template A refers to B and B back to A,
    // the second request for A ends here instead of recursing without end.
    if (building_.count(file)) {
        error = "'" + address + "' refers back to itself";
        return nullptr;
    }
    const std::string ext = fs::path(file).extension().string();
    std::shared_ptr<Asset> asset;
    building_.insert(file);
    if (IsTemplateFile(ext)) {
        asset = TemplateLoader::Build(*this, address, file, error);
    } else if (auto it = Loaders().find(ext); it != Loaders().end()) {
        asset = it->second(address, file, error);
    } else {
        error = "no loader for '" + ext + "' files such as '" + address + "'";
    }
    building_.erase(file);
    // Failures are not remembered, so the next request tries the file again.
    if (asset) cache_[file] = asset;
    return asset;
}

// A parsed document is shared for as long as some caller holds it; after that the file is read and
// parsed again.
std::shared_ptr<const Json::Value> AssetSystem::LoadDocument(const std::string& file, std::string& error) {
    if (auto it = documents_.find(file); it != documents_.end())
        if (auto live = it->second.lock()) return live;
    const std::string name = RelativeName(file);
    auto text = FileSystem::ReadAllText(file);
    if (!text) {
        error = name + ": not found";
        return nullptr;
    }
    auto doc = std::make_shared<Json::Value>();
    std::string why;
    if (!Json::Parse(*text, *doc, why)) {
        error = name + ": not valid JSON: " + why;
        return nullptr;
    }
    documents_[file] = doc;
    return doc;
}

// A strong reference that does not depend on any handle: Release and ReleaseAll leave pinned
// assets loaded. Pinning the same asset twice has no further effect.
void AssetSystem::Pin(const std::shared_ptr<Asset>& asset) {
    if (asset && std::find(pinned_.begin(), pinned_.end(), asset) == pinned_.end()) pinned_.push_back(asset);
}

// ---- address loads ----

AssetHandle AssetSystem::Enqueue(Request request) {
    const uint64_t id = nextId_++;
    // The entry exists from the moment of asking, so Status can answer right away and a Release
    // before delivery has something to erase.
    entries_.emplace(id, Entry{});
    queue_.push_back({id, Time::frameCount(), std::move(request)});
    AssetHandle h;
    h.id_ = id;
    h.owner_ = serial_;
    return h;
}

AssetStatus AssetSystem::Status(const AssetHandle& handle) const {
    // A handle from another system and one already released both report None.
    if (handle.owner_ != serial_) return AssetStatus::None;
    auto it = entries_.find(handle.id_);
    return it == entries_.end() ? AssetStatus::None : it->second.status;
}

void AssetSystem::Release(const AssetHandle& handle) {
    if (handle.owner_ == serial_) entries_.erase(handle.id_);  // a queued load finds no entry and is dropped
}

bool AssetSystem::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.instance == instance) {
            // Erased before Destroy, so no iterator is in use if the object's hooks release
            // handles. An object without an entry is left alone and false is returned.
            entries_.erase(it);
            Object::Destroy(instance);
            return true;
        }
    }
    return false;
}

void AssetSystem::ReleaseAll() {
    // Drops the entries but destroys no instances. Requests still queued find no entry and are not
    // carried out.
    entries_.clear();
}

void AssetSystem::Deliver() {
    if (queue_.empty()) return;
    const int64_t frame = Time::frameCount();
    // Loads asked for in this frame wait for the next; callbacks may ask for more meanwhile.
    std::vector<Queued> due;
    std::vector<Queued> later;
    // A load asked for in frame 10 is due from frame 11 on. Both lists keep the order of asking.
    for (auto& q : queue_) (q.frame < frame ? due : later).push_back(std::move(q));
    // Replaced before any request is processed, so that loads asked for by callbacks go into the
    // new queue and not into the list being walked.
    queue_ = std::move(later);
    for (auto& q : due) {
        if (!entries_.count(q.id)) continue;  // released before it was delivered
        Process(q.id, q.request);
    }
}

bool AssetSystem::Collect(const Request& r, std::vector<std::shared_ptr<Asset>>& out,
                          std::string& failedAddress, std::string& error) {
    for (const std::string& address : r.addresses) {
        // Set before each attempt, so that on failure the caller can name the address that stopped
        // the request.
        failedAddress = address;
        if (r.kind != Assets::Kind::All) {
            auto asset = LoadAddress(address, error);
            if (!asset) return false;
            if (!r.filter(*asset)) {
                error = "'" + address + "' is a " + asset->typeName() + ", not a " + r.typeName;
                return false;
            }
            // Repeated addresses are kept here, so the results line up with the addresses one to
            // one.
            out.push_back(std::move(asset));
            continue;
        }
        // Every asset of the wanted type at the address, a folder's files included.
        auto file = MapAddress(address);
        if (!file) {
            error = "'" + address + "' is not a valid address";
            return false;
        }
        std::error_code ec;
        std::vector<std::string> files;
        if (fs::is_directory(*file, ec)) {
            for (auto it = fs::recursive_directory_iterator(*file, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec) && HasLoader(it->path().string()))
                    files.push_back(it->path().string());
            // Directory iteration has no fixed order; sorting makes the results the same from run
            // to run.
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(*file, ec)) {
            files.push_back(*file);
        } else {
            error = "'" + address + "' not found (no file or folder " + *file + ")";
            return false;
        }
        for (const auto& f : files) {
            // A file named directly keeps the address as it was asked for; one found in a folder
            // gets its path relative to the root.
            const std::string name = f == *file ? address : RelativeName(f);
            auto asset = LoadFile(name, f, error);
            // The type is known only after loading, so a broken file in the folder fails the
            // request even if its type was not wanted.
            if (!asset) return false;
            // Overlapping addresses give an asset once: "ui" and "ui/a.json" together list a.json
            // a single time. Assets of other types are passed over without an error, so the result
            // can be empty.
            if (r.filter(*asset) && std::find(out.begin(), out.end(), asset) == out.end())
                out.push_back(std::move(asset));
        }
    }
    return true;
}

void AssetSystem::Fail(uint64_t id, const Request& r, const std::string& address, const std::string& error) {
    // The status is set before the callback, which can then query the handle. If the entry has
    // been released meanwhile, the error is still logged and reported.
    if (auto it = entries_.find(id); it != entries_.end()) it->second.status = AssetStatus::Failed;
    AssetError e{address, "Cannot load '" + address + "': " + error};
    Log::Error(e.message);
    if (r.failed) r.failed(e);
}

void AssetSystem::Process(uint64_t id, Request& r) {
    std::vector<std::shared_ptr<Asset>> assets;
    std::string address, error;
    if (!Collect(r, assets, address, error)) {
        Fail(id, r, address, error);
        return;
    }
    auto it = entries_.find(id);
    if (it == entries_.end()) return;  // released by a loader meanwhile
    switch (r.kind) {
        case Assets::Kind::One:
        case Assets::Kind::All:
            it->second.status = AssetStatus::Succeeded;
            // The entry gets a copy; the local list keeps the assets alive through the callback
            // even if that releases the handle.
            it->second.assets = assets;
            if (r.done) r.done(assets);
            return;
        case Assets::Kind::Instance: {
            // Tells a parent that has died from one that was never given; without hasParent, the
            // copy would land in the active scene's root instead.
            if (r.hasParent && !r.parent) {
                Fail(id, r, r.addresses.front(), "its parent was destroyed before it loaded");
                return;
            }
            // The cast relies on the request's filter having let nothing but a template through.
            auto* t = static_cast<Template*>(assets.front().get());
            GameObject* go = Object::Instantiate(t->root(), r.parent.Get(), false);
            it = entries_.find(id);  // the copy's hooks may have released handles
            if (it != entries_.end()) {
                it->second.status = AssetStatus::Succeeded;
                it->second.assets = assets;
                it->second.instance = go;
            }
            // Called even if the handle was released during the copy; ReleaseInstance then has no
            // entry for this object and returns false.
            if (r.instanceDone) r.instanceDone(go);
            return;
        }
        case Assets::Kind::Scene: {
            // Filled in before the scenes change, because the old objects' hooks may release
            // handles and leave the iterator invalid.
            it->second.status = AssetStatus::Succeeded;
            it->second.assets = assets;
            auto* t = static_cast<Template*>(assets.front().get());
            Runtime& rt = Runtime::Current();
            Scene& old = rt.activeScene();
            Scene& fresh = rt.CreateScene(t->root()->name());
            // The new scene becomes active before the old one goes, so the old objects' hooks
            // already see it, and the copy below, made without a parent, lands in it.
            rt.SetActiveScene(fresh);
            rt.UnloadScene(old);  // the old objects' OnDisable and OnDestroy run here
            Object::Instantiate(t->root(), nullptr, false);
            if (r.sceneDone) r.sceneDone(fresh);
            return;
        }
    }
}

// ---- the static front ----

namespace {
// Starting a load creates the system if needed. Queries and releases only look for it, since
// without a system there is nothing to report or release.
AssetSystem* System(bool create) {
    if (!Runtime::Exists()) {
        if (create) Log::Error("Assets need a running engine");
        return nullptr;
    }
    return create ? &Runtime::Current().Service<AssetSystem>()
                  : Runtime::Current().FindService<AssetSystem>();
}
}  // namespace

AssetHandle Assets::Start(Kind kind, std::vector<std::string> addresses, Erased done, AssetFailed failed,
                          Filter filter, const char* typeName) {
    AssetSystem* s = System(true);
    // Without a running engine the caller gets an empty handle, and neither callback is called.
    if (!s) return {};
    AssetSystem::Request r;
    r.kind = kind;
    r.addresses = std::move(addresses);
    r.done = std::move(done);
    r.failed = std::move(failed);
    r.filter = filter;
    r.typeName = typeName;
    return s->Enqueue(std::move(r));
}

AssetHandle Assets::InstantiateAsync(const std::string& address, Transform* parent,
                                     std::function<void(GameObject*)> done, AssetFailed failed) {
    AssetSystem* s = System(true);
    if (!s) return {};
    AssetSystem::Request r;
    r.kind = Kind::Instance;
    r.addresses = {address};
    r.instanceDone = std::move(done);
    r.failed = std::move(failed);
    r.filter = &Fits<GameObject>;
    r.typeName = "Template";
    r.parent = parent;
    // Recorded now, while the pointer still shows whether a parent was asked for; by delivery the
    // parent may be gone.
    r.hasParent = parent != nullptr;
    return s->Enqueue(std::move(r));
}

AssetHandle Assets::LoadSceneAsync(const std::string& address, std::function<void(Scene&)> done,
                                   AssetFailed failed) {
    AssetSystem* s = System(true);
    if (!s) return {};
    AssetSystem::Request r;
    r.kind = Kind::Scene;
    r.addresses = {address};
    r.sceneDone = std::move(done);
    r.failed = std::move(failed);
    // The filter turns an address that names, say, a text file into a failed load before the
    // current scene is touched.
    r.filter = &Fits<GameObject>;
    r.typeName = "Template";
    return s->Enqueue(std::move(r));
}

AssetStatus Assets::Status(AssetHandle handle) {
    AssetSystem* s = System(false);
    return s ? s->Status(handle) : AssetStatus::None;
}

void Assets::Release(AssetHandle handle) {
    if (AssetSystem* s = System(false)) s->Release(handle);
}

bool Assets::ReleaseInstance(GameObject* instance) {
    AssetSystem* s = System(false);
    return s && s->ReleaseInstance(instance);
}

void Assets::ReleaseAll() {
    if (AssetSystem* s = System(false)) s->ReleaseAll();
}

// Needs no running engine, as the mapping uses only the resource roots. A folder gives nothing.
std::optional<std::string> Assets::FileOf(const std::string& address) {
    auto file = AssetSystem::MapAddress(address);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

// Creates no handle to release: the asset lives as long as the returned pointer or another holder
// does.
std::shared_ptr<Asset> Assets::LoadNow(const std::string& address, std::string& error) {
    AssetSystem* s = System(true);
    if (!s) {
        error = "no running engine";
        return nullptr;
    }
    return s->LoadAddress(address, error);
}

}  // namespace Engine
