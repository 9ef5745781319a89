#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ICameraState.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "media/ISoundState.h"

namespace Brenlow::Game {

// Root of every object on the map: its registry key, the keys of its storage piles, its type tag, its own
// speed ratio and the two volume factors of positional sound (zoom and distance to the screen centre).
// Subclasses hook in through OnAwake (never Awake) and must call BaseRes::OnDestroy from an override.
class BaseRes : public Engine::Component, public ICameraState, public ISoundState {
public:
    // Where a tap on a simple-tap object goes, with the tap's screen point. The game layer and the scene
    // root install it while both exist; without it taps are dropped.
    using TapHandler = std::function<void(BaseRes* target, Engine::Vector2 screenPosition)>;
    static inline TapHandler m_tapHandler;

    // Half the screen width and height in pixels.
    static Engine::Vector2 ScreenCenter();

    // The object's identity code: unique among the map objects of the process, never -1.
    int GetHashCode() const { return hashCode_.value; }

    const std::string& key() const { return m_key; }
    void key(const std::string& value) { m_key = value; }
    const std::vector<std::string>& saveAreakey() const { return m_saveArea_key; }
    void saveAreakey(const std::vector<std::string>& value) { m_saveArea_key = value; }
    bool IsCustomizeEvent() const { return m_Customize_Event; }
    float speedRatio() const { return m_speedRatio; }
    float orthographicRatio() const { return m_orthographicRatio; }
    float screenDistanceRatio() const { return m_ScreenDistanceRatio; }

    // ISoundState, ICameraState.
    void OnSoundStateChange(bool open) override { OnSoundChange(open); }
    void OnCameraStateChange(Engine::Camera* gameCamera, float orthographicRatio) override;

    virtual void SetSpeedRation(float speedRatio) { m_speedRatio = speedRatio; }
    virtual void RefreshSpeed() { SetSpeedRation(m_speedRatio); }
    // The type tag; empty for none.
    virtual std::string GetResName() const { return {}; }
    virtual Engine::Vector3 GetFocusPosition() const;
    virtual void OnAwake() {}
    virtual void OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float /*orthographicRatio*/) {}
    virtual void OnSoundChange(bool /*open*/) {}
    virtual void OnVolumeRatioChange() {}

    // Makes the object tappable through its SimpleTap (added when missing).
    void AddClickTouch();
    void UpDistanceRatio();
    // The distance factor from the object's screen point under the game camera.
    void RefreshDistanceRatio();

    void Awake() final;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("m_key", m_key);
        v("m_saveArea_key", m_saveArea_key);
    }

protected:
    std::string m_key;
    std::vector<std::string> m_saveArea_key;
    bool m_Customize_Event = false;
    float m_speedRatio = 1.0f;
    float m_orthographicRatio = 1.0f;
    float m_ScreenDistanceRatio = 1.0f;

private:
    // A copy (an instantiated template) is a new object with a code of its own.
    struct HashCode {
        static inline int next = 0;
        int value = next++;
        HashCode() = default;
        HashCode(const HashCode&) : value(next++) {}
        HashCode& operator=(const HashCode&) { return *this; }
    };
    HashCode hashCode_;
    bool listensToSound_ = false;
};

}  // namespace Brenlow::Game
