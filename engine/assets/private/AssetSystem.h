#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"

namespace Engine {

// The asset cache and the queue of address loads of one runtime. Loads read and build their files when
// they are delivered, in the EarlyUpdate of the first frame after the request.
class AssetSystem final : public RuntimeService {
public:
    AssetSystem();
    ~AssetSystem() override;

    // At once, cached by file: an asset is built once while anything holds it.
    std::shared_ptr<Asset> LoadAddress(const std::string& address, std::string& error);
    std::shared_ptr<Asset> LoadFile(const std::string& address, const std::string& file, std::string& error);
    // A file's parsed JSON, shared while in use.
    std::shared_ptr<const Json::Value> LoadDocument(const std::string& file, std::string& error);
    // Keeps an asset for the runtime's life (built-in resources).
    void Pin(const std::shared_ptr<Asset>& asset);

    struct Request {
        Assets::Kind kind = Assets::Kind::One;
        std::vector<std::string> addresses;
        Assets::Erased done;
        std::function<void(GameObject*)> instanceDone;
        std::function<void(Scene&)> sceneDone;
        AssetFailed failed;
        Assets::Filter filter = nullptr;
        const char* typeName = "Asset";
        Ref<Transform> parent;
        bool hasParent = false;
    };
    AssetHandle Enqueue(Request request);
    AssetStatus Status(const AssetHandle& handle) const;
    void Release(const AssetHandle& handle);
    bool ReleaseInstance(GameObject* instance);
    void ReleaseAll();
    size_t pendingCount() const { return queue_.size(); }

    // The file an address names (whether or not it exists); none for a malformed address.
    static std::optional<std::string> MapAddress(const std::string& address);
    // A file's path from the asset root, as errors name it.
    static std::string RelativeName(const std::string& file);

private:
    struct Entry {
        AssetStatus status = AssetStatus::Loading;
        std::vector<std::shared_ptr<Asset>> assets;
        Ref<GameObject> instance;
    };
    struct Queued {
        uint64_t id;
        int64_t frame;
        Request request;
    };

    void Deliver();
    void Process(uint64_t id, Request& r);
    bool Collect(const Request& r, std::vector<std::shared_ptr<Asset>>& out, std::string& failedAddress,
                 std::string& error);
    void Fail(uint64_t id, const Request& r, const std::string& address, const std::string& error);

    std::unordered_map<std::string, std::weak_ptr<Asset>> cache_;
    std::unordered_map<std::string, std::weak_ptr<const Json::Value>> documents_;
    std::unordered_set<std::string> building_;  // files being built now: a file met again refers to itself
    std::vector<std::shared_ptr<Asset>> pinned_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Queued> queue_;
    uint64_t nextId_ = 1;
    uint32_t serial_;
    int systemToken_ = 0;
};

}  // namespace Engine
