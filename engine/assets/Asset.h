#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Something loaded from the asset root: a template, a text, later sprites and atlases. Loaded assets are
// shared: they live while a handle, a template that refers to them or a holder of their pointer keeps them.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The address or resource path it was first asked for, and the file it came from.
    const std::string& address() const { return address_; }
    const std::string& file() const { return file_; }
    // The file name without folder and extension.
    std::string name() const;
    virtual const char* typeName() const = 0;

protected:
    Asset(std::string address, std::string file) : address_(std::move(address)), file_(std::move(file)) {}

private:
    std::string address_;
    std::string file_;
};

// A text file (configuration JSON, plain text).
class TextAsset final : public Asset {
public:
    static constexpr const char* kTypeName = "TextAsset";
    TextAsset(std::string address, std::string file, std::string text)
        : Asset(std::move(address), std::move(file)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const char* typeName() const override { return kTypeName; }

private:
    std::string text_;
};

// A loaded template: a tree of objects outside every scene, copied by Instantiate. Its objects must not
// be changed, moved or destroyed; the assets it refers to stay loaded while it does.
class Template final : public Asset {
public:
    static constexpr const char* kTypeName = "Template";
    Template(std::string address, std::string file, std::unique_ptr<GameObject> root,
             std::vector<std::shared_ptr<const Asset>> dependencies);
    ~Template() override;

    GameObject* root() const { return root_.get(); }
    const std::vector<std::shared_ptr<const Asset>>& dependencies() const { return dependencies_; }
    // A copy under `parent` (the active scene's root when none) keeping the template's local placement.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    const char* typeName() const override { return kTypeName; }

private:
    std::unique_ptr<GameObject> root_;
    std::vector<std::shared_ptr<const Asset>> dependencies_;
};

// The object of type T an asset offers: the asset itself, or a template's root for T = GameObject.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    if constexpr (std::is_same_v<T, GameObject>) {
        auto t = std::dynamic_pointer_cast<Template>(asset);
        return t ? std::shared_ptr<GameObject>(t, t->root()) : nullptr;  // keeps the template alive
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

template <class T>
const char* AssetTypeName() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "Template";
    } else if constexpr (std::is_same_v<T, Asset>) {
        return "Asset";
    } else {
        return T::kTypeName;
    }
}

// A field that names an asset by address; the template loader fills it in. Copies share the asset.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string address, std::shared_ptr<T> asset)
        : address_(std::move(address)), asset_(std::move(asset)) {}

    const std::string& address() const { return address_; }
    T* Get() const { return asset_.get(); }
    const std::shared_ptr<T>& shared() const { return asset_; }
    T* operator->() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }

private:
    std::string address_;
    std::shared_ptr<T> asset_;
};

}  // namespace Engine
