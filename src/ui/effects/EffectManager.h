#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "foundation/scene/Pool.h"
#include "foundation/util/Singleton.h"

namespace Engine {
class Node;
class Text;
class World;
}  // namespace Engine

// The game's effects: templates loaded by path and kept, instances handed out of one pool and
// taken back once per hand-out, and coins, hearts and stars flown to a target. Every effect
// first asks for full frame rate for the next RenderHoldSeconds, since the game draws less
// often while idle.
//
// Targets are read when a flight is built (the dispersing coins read theirs at every point of
// the path). A template that does not load plays nothing; the flights' on-done actions then run
// at once, as often as the landings would have run them, so no caller waits on missing art.
class EffectManager : public Engine::Behaviour, public Singleton<EffectManager> {
public:
    static constexpr const char* CoinEffect = "Effect/Eff_Coin";
    static constexpr const char* HeartEffect = "Effect/Eff_Live";
    static constexpr const char* StarEffect = "Effect/Eff_Star";
    static constexpr const char* GameWinEffect = "Effect/Eff_GameWin";
    static constexpr float RenderHoldSeconds = 5;
    // Each flyer of a collect leaves this much after the one before it.
    static constexpr double StaggerSeconds = 0.05;
    static constexpr double DisperseSeconds = 1.08;
    static constexpr double RollUpSeconds = 1.1;
    static constexpr int RollUpTotal = 1000;
    static constexpr float PulseScale = 1.4f;
    static constexpr double PulseSeconds = 0.2;
    // Where the preload plays each effect once, out of sight.
    static constexpr Engine::Vec3 PreloadPosition{1000, 1000, 1000};

    Pool* pool = nullptr;
    std::map<std::string, Engine::TemplateRef, std::less<>> templateCache;
    std::vector<std::string> PreLoadEffects;
    // Points of a sampled curve.
    int pathSegments = 30;

    // The instance, made under the world's root on first need.
    static EffectManager& Ensure(Engine::World& world);

    // The template of a path, loaded once and kept; null (logged) when the path loads none.
    Engine::TemplateRef LoadTemplate(std::string_view path);

    // An instance at the world position, under `parent` when given (drawn in front of its other
    // children); its AutoDespawn timer runs from now. Null when there is no template.
    Engine::Node* PlayEffect(std::string_view path, Engine::Vec3 position, Engine::Node* parent = nullptr);
    Engine::Node* PlayEffect(const Engine::TemplateRef& tmpl, Engine::Vec3 position, Engine::Node* parent = nullptr);

    // Returns an instance that is out; one that is already back is left alone (logged).
    bool DeSpawn(Engine::Node* instance);
    // Returns the hand-out the ticket names, unless it is over already.
    bool DeSpawn(const Pool::Ticket& ticket);
    Pool::Ticket TicketOf(const Engine::Node& instance) const;
    // Is handed out right now.
    bool IsOut(const Engine::Node& instance) const;

    // Plays every path of PreLoadEffects once out of sight and returns it at once.
    void PreLoad();

    // Coins from `start` to `target`: each spreads to a random point within (spreadX, spreadY)
    // of the start in spreadTime, then flies to the target in flyTime; onDone runs for every
    // coin as it lands. One coin clip plays for the lot.
    void CoinCollect(int count, Engine::Vec3 start, Engine::Node& target, Engine::Node* parent, double flyTime,
                     std::function<void()> onDone, double spreadTime = 0.3, float spreadX = 100, float spreadY = 100);
    // Hearts as the coins fly, under this manager; onDone runs once, when the last one lands.
    void HeartCollect(int count, Engine::Vec3 start, Engine::Node& target, double flyTime, std::function<void()> onDone,
                      double spreadTime = 0.3, float spreadX = 100, float spreadY = 100);
    // Stars as the coins fly; with pulseTarget each landing plays the star clip and pulses the
    // target.
    void StarCollect(int count, Engine::Vec3 start, Engine::Node& target, Engine::Node* parent, double flyTime,
                     bool pulseTarget, double spreadTime = 0.3, float spreadX = 100, float spreadY = 100);
    // Stars that burst out to a random point within the spreads and curve on to the target in
    // DisperseSeconds; the last one's landing pulses the target when asked.
    void CoinDisperseFly(int count, Engine::Vec3 start, Engine::Node& target, bool pulseTarget, float left, float right,
                         float down, float up);
    // One star on a curve from start to the target, bowed out sideways.
    void StartEffect(Engine::Vec3 start, Engine::Node& target, Engine::Node* parent, double flyTime,
                     std::function<void()> onDone, bool arrivalSound);
    // Moves `mover` along the curve through `control` in `time`, then returns it to the pool and
    // runs onDone.
    void Bezier_PathMove(std::array<Engine::Vec3, 2> points, Engine::Vec3 control, Engine::Node& mover, double time,
                         std::function<void()> onDone, bool arrivalSound);
    // The same as a routine for the caller to run on its own object: one short tween per point,
    // each waited for on the game clock.
    static Engine::Routine Bezier_Move(std::array<Engine::Vec3, 2> points, Engine::Vec3 control, Engine::Node& mover,
                                       double time, std::function<void()> onDone);
    // Counts the text up from `from` to `to` in RollUpSeconds as "{n}/1000".
    void NumberRollUp(double from, double to, Engine::Text& text);

    static Engine::Vec3 BezierMath2(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float t);
    static Engine::Vec3 Bezier_3(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t);
    // The `segments` points of the curve after its start: t = 1/segments .. 1.
    static std::vector<Engine::Vec3> SampleCurve(Engine::Vec3 p0, Engine::Vec3 control, Engine::Vec3 p1, int segments);
    // The dispersing path: 10 points out to `spread`, bowed against the flight's direction, then
    // 20 on to the target, bowed along it; the target is read for each of those points.
    static std::vector<Engine::Vec3> DispersePath(Engine::Vec3 start, Engine::Vec3 spread,
                                                  const std::function<Engine::Vec3()>& target);
    // The text NumberRollUp shows for a value.
    static std::string RollUpText(double value);

    // Full frame rate for the next RenderHoldSeconds.
    void RaiseRenderRate();

    // The template elements effects use ("AutoDespawn", "EffectBurst"); once is enough.
    static void RegisterElements();

protected:
    void Awake() override;

private:
    enum class Flyer { Coin, Heart, Star };
    void Collect(Flyer kind, int count, Engine::Vec3 start, Engine::Node& target, Engine::Node* parent, double flyTime,
                 std::function<void()> onDone, bool pulseTarget, double spreadTime, float spreadX, float spreadY);
    // An instance for a flight: at the start, under the parent, scale 1, active.
    Engine::Node* SpawnFlyer(const Engine::TemplateRef& tmpl, Engine::Vec3 start, Engine::Node* parent);
    static void Pulse(Engine::Node& target);
};
