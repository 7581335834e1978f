/*
 * Spawns pooled effects and flies coins, hearts and stars along tweened paths to a target. A
 * flight loads its template through the cache, spawns flyers, and gives each a tween whose end
 * returns the flyer by its ticket and runs the caller's action. Callbacks hold tickets and node
 * handles and look the manager up again, because nodes, hand-outs and the manager can end while a
 * tween is running. Awake must have made the pool before anything can be spawned.
 */
#include "ui/effects/EffectManager.h"

#include <cmath>
#include <utility>

#include "client/AudioPath.h"
#include "client/Client.h"
#include "client/SystemManager.h"
#include "client/TextFormat.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "foundation/util/Random.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/AutoDespawn.h"
#include "ui/effects/EffectBurst.h"

using Engine::Node;
using Engine::Vec3;

namespace {

// Uniform in [low, high]; low when the range is empty.
float Uniform(float low, float high) {
    // Written as a negated test so that a NaN bound also gives low.
    if (!(high > low)) return low;
    return low + static_cast<float>(Random::Value()) * (high - low);
}

}  // namespace

EffectManager& EffectManager::Ensure(Engine::World& world) {
    // A manager that belongs to another world is not reused; the world passed in gets its own.
    if (EffectManager* existing = Inst(); existing && &existing->GetWorld() == &world) return *existing;
    return *world.CreateNode("EffectManager").Add<EffectManager>();
}

void EffectManager::RegisterElements() {
    // The static initialiser runs the lambda once, so Awake and LoadTemplate can both call this
    // freely.
    static const bool registered = [] {
        AutoDespawn::RegisterElement();
        EffectBurst::RegisterElement();
        return true;
    }();
    (void)registered;
}

void EffectManager::Awake() {
    RegisterElements();
    pool = GetNode().Add<Pool>();
    // Effects that move at every spawn hear of it.
    pool->SendPoolMsg = true;
}

void EffectManager::RaiseRenderRate() {
    // The system module passes the request on to the engine, which carries out the hold.
    if (Client::Inst && Client::Inst->System) Client::Inst->System->SetRenderFrameInterval(1, RenderHoldSeconds);
    else GetWorld().App().SetRenderFrameInterval(1, RenderHoldSeconds);
}

Engine::TemplateRef EffectManager::LoadTemplate(std::string_view path) {
    // The map's transparent comparison finds a string_view without building a string; one is made
    // only when a template is stored.
    if (auto it = templateCache.find(path); it != templateCache.end()) return it->second;
    // Registered before loading, since a template may contain these elements and must find them
    // known.
    RegisterElements();
    Engine::TemplateRef tmpl = GetWorld().Assets().Load<Engine::Template>(Engine::Template::AssetKind, path);
    // A path that loads nothing is tried again next time: the art may come later.
    if (tmpl) templateCache.emplace(std::string(path), tmpl);
    return tmpl;
}

Node* EffectManager::PlayEffect(std::string_view path, Vec3 position, Node* parent) {
    RaiseRenderRate();
    Engine::TemplateRef tmpl = LoadTemplate(path);
    if (!tmpl) {
        Engine::Log::Warning("[Effect] No effect " + std::string(path) + "; nothing played");
        return nullptr;
    }
    return PlayEffect(tmpl, position, parent);
}

Node* EffectManager::PlayEffect(const Engine::TemplateRef& tmpl, Vec3 position, Node* parent) {
    RaiseRenderRate();
    if (!tmpl || !pool) return nullptr;
    Node* instance = pool->Spawn(tmpl, position);
    if (!instance) return nullptr;
    // Started after the spawn, so the timer takes the ticket of this hand-out and not of an
    // earlier one.
    if (auto* timer = instance->Get<AutoDespawn>()) timer->StartTimer();
    if (parent) {
        instance->SetParent(parent, true);
        instance->SetAsLastSibling();
        instance->SetLocalRotationZ(0);
    }
    // Set again after the parent change, so the instance ends at the requested world position
    // whatever the parent's own transform is.
    instance->SetWorldPosition(position);
    return instance;
}

Pool::Ticket EffectManager::TicketOf(const Node& instance) const {
    // Without a pool the serial is 0, which IsOut and DeSpawn take to mean not handed out.
    return pool ? pool->TicketOf(instance) : Pool::Ticket{instance.GetHandle(), 0};
}

bool EffectManager::IsOut(const Node& instance) const { return TicketOf(instance).serial != 0; }

bool EffectManager::DeSpawn(Node* instance) {
    if (!instance || !pool) return false;
    const Pool::Ticket ticket = pool->TicketOf(*instance);
    // A node pointer cannot tell one hand-out from the next, so this overload returns whichever is
    // current. Callers that act later should hold a ticket instead.
    if (ticket.serial == 0) {
        Engine::Log::Warning("[Effect] " + instance->Name() + " is not out; not returned again");
        return false;
    }
    return pool->Despawn(ticket);
}

bool EffectManager::DeSpawn(const Pool::Ticket& ticket) { return pool && pool->Despawn(ticket); }

void EffectManager::PreLoad() {
    for (const std::string& path : PreLoadEffects)
        if (Node* instance = PlayEffect(path, PreloadPosition, nullptr)) DeSpawn(TicketOf(*instance));
}

Node* EffectManager::SpawnFlyer(const Engine::TemplateRef& tmpl, Vec3 start, Node* parent) {
    // Unlike PlayEffect this starts no AutoDespawn timer: the flight returns the flyer when it
    // lands, so the timer cannot cut a long flight short.
    Node* instance = pool ? pool->Spawn(tmpl, start) : nullptr;
    if (!instance) return nullptr;
    if (parent) {
        instance->SetParent(parent, true);
        instance->SetAsLastSibling();
    }
    instance->SetWorldPosition(start);
    // Set after parenting, so a reused flyer starts at local scale 1 whatever its last outing
    // left.
    instance->SetLocalScale(1);
    instance->SetActive(true);
    return instance;
}

// Grows to 1.4 in 0.2 s and returns in another 0.2 s. The end is a fixed scale of 1, not the scale
// the target had before, so it suits targets that normally rest at 1.
void EffectManager::Pulse(Node& target) {
    Engine::Tweens::Sequence(target)
        .Append(Engine::Tweens::Scale(target, PulseScale, PulseSeconds).SetEase(Engine::Ease::OutQuart))
        .Append(Engine::Tweens::Scale(target, 1.0f, PulseSeconds).SetEase(Engine::Ease::OutQuart))
        .SetUnscaled();
}

void EffectManager::CoinCollect(int count, Vec3 start, Node& target, Node* parent, double flyTime,
                                std::function<void()> onDone, double spreadTime, float spreadX, float spreadY) {
    Collect(Flyer::Coin, count, start, target, parent, flyTime, std::move(onDone), false, spreadTime, spreadX, spreadY);
}

void EffectManager::HeartCollect(int count, Vec3 start, Node& target, double flyTime, std::function<void()> onDone,
                                 double spreadTime, float spreadX, float spreadY) {
    Collect(Flyer::Heart, count, start, target, nullptr, flyTime, std::move(onDone), false, spreadTime, spreadX, spreadY);
}

void EffectManager::StarCollect(int count, Vec3 start, Node& target, Node* parent, double flyTime, bool pulseTarget,
                                double spreadTime, float spreadX, float spreadY) {
    Collect(Flyer::Star, count, start, target, parent, flyTime, {}, pulseTarget, spreadTime, spreadX, spreadY);
}

void EffectManager::Collect(Flyer kind, int count, Vec3 start, Node& target, Node* parent, double flyTime,
                            std::function<void()> onDone, bool pulseTarget, double spreadTime, float spreadX,
                            float spreadY) {
    RaiseRenderRate();
    const char* path = kind == Flyer::Coin ? CoinEffect : kind == Flyer::Heart ? HeartEffect : StarEffect;
    const Engine::TemplateRef tmpl = LoadTemplate(path);
    if (kind == Flyer::Coin) AudioManager::PlaySfx(AudioPath::GetCoin);
    // Read once for the whole batch: a target that moves later is not followed, and the flyers
    // land where it stood.
    const Vec3 end = target.WorldPosition();
    const Engine::NodeHandle targetHandle = target.GetHandle();
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        Node* flyer = tmpl ? SpawnFlyer(tmpl, start, kind == Flyer::Heart ? nullptr : parent) : nullptr;
        if (!flyer) {
            // Nothing flies, but what the landing would have run still runs.
            if (onDone && (kind == Flyer::Coin || (kind == Flyer::Heart && last))) onDone();
            continue;
        }
        const float rx = Uniform(-spreadX, spreadX);
        const float ry = Uniform(-spreadY, spreadY);
        const Pool::Ticket ticket = TicketOf(*flyer);
        // Holds values and handles only, as the target or the manager may be gone by the landing.
        // A coin runs onDone before it goes back to the pool, a heart after.
        std::function<void()> land = [kind, last, ticket, onDone, pulseTarget, targetHandle] {
            EffectManager* self = Inst();
            switch (kind) {
                case Flyer::Coin:
                    if (onDone) onDone();
                    if (self) self->DeSpawn(ticket);
                    break;
                case Flyer::Heart:
                    if (self) self->DeSpawn(ticket);
                    if (last && onDone) onDone();
                    break;
                case Flyer::Star:
                    if (self) self->DeSpawn(ticket);
                    if (pulseTarget) {
                        AudioManager::PlaySfx(AudioPath::GetStar);
                        if (Node* t = targetHandle.Get()) Pulse(*t);
                    }
                    break;
            }
        };
        // Flyer i waits 0.05 * i seconds, then spreads and flies. With 5 flyers, a spread of 0.3 s
        // and a flight of 0.5 s, the last waits 0.2 s and lands at 1.0 s. The durations are equal
        // for all, so the highest index lands last. The spread point has z 0 whatever the start's
        // z.
        Engine::Tweens::Sequence(*flyer)
            .AppendInterval(StaggerSeconds * i)
            .Append(Engine::Tweens::Move(*flyer, Vec3{start.x + rx, start.y + ry, 0}, spreadTime))
            .Append(Engine::Tweens::Move(*flyer, end, flyTime).SetEase(Engine::Ease::InQuad))
            .AppendCallback(std::move(land))
            .SetUnscaled();
    }
}

std::vector<Vec3> EffectManager::DispersePath(Vec3 start, Vec3 spread, const std::function<Vec3()>& target) {
    const Vec3 toTarget = target() - start;
    const float distance = toTarget.Length();
    // When start and target coincide there is no direction to normalise; the zero vector puts both
    // control points on spread, and the two legs become straight.
    const Vec3 direction = distance > 0.00001f ? toTarget / distance : Vec3{};
    const float reach = (spread - start).Length();
    // The control points lie on opposite sides of spread along the flight direction, so the two
    // curves meet there without a corner. For start (0,0), spread (0,100) and target (300,0), the
    // direction is (1,0) and reach is 100, giving c1 (-50,100) and c2 (50,100).
    const Vec3 c1 = spread - direction * (reach / 2);
    const Vec3 c2 = spread + direction * (reach / 2);
    std::vector<Vec3> path;
    path.reserve(30);
    for (int k = 1; k <= 10; ++k) path.push_back(BezierMath2(start, c1, spread, static_cast<float>(k) / 10));
    // All 20 reads of the target happen now, while the path is built, not as the flyer moves along
    // it.
    for (int k = 1; k <= 20; ++k) path.push_back(BezierMath2(spread, c2, target(), static_cast<float>(k) / 20));
    return path;
}

void EffectManager::CoinDisperseFly(int count, Vec3 start, Node& target, bool pulseTarget, float left, float right,
                                    float down, float up) {
    RaiseRenderRate();
    const Engine::TemplateRef tmpl = LoadTemplate(StarEffect);
    if (!tmpl) return;
    const Engine::NodeHandle targetHandle = target.GetHandle();
    // Remembers the target's last known position, so path building still has an end point if the
    // target goes away during the loop.
    Vec3 lastSeen = target.WorldPosition();
    const auto targetNow = [&] {
        if (Node* t = targetHandle.Get()) lastSeen = t->WorldPosition();
        return lastSeen;
    };
    for (int i = 0; i < count; ++i) {
        Node* flyer = SpawnFlyer(tmpl, start, nullptr);
        if (!flyer) continue;
        // All four spreads are positive extents: left 50 and right 80 give x offsets from -50 to
        // 80.
        const Vec3 spread = start + Vec3{Uniform(-left, right), Uniform(-down, up), 0};
        const Pool::Ticket ticket = TicketOf(*flyer);
        // Only the last index carries the pulse, so if that flyer cannot be spawned the target is
        // not pulsed.
        const bool pulse = pulseTarget && i == count - 1;
        Engine::Tweens::Path(*flyer, DispersePath(start, spread, targetNow), DisperseSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetUnscaled()
            .OnComplete([ticket, pulse, targetHandle] {
                if (EffectManager* self = Inst()) self->DeSpawn(ticket);
                if (pulse)
                    if (Node* t = targetHandle.Get()) Pulse(*t);
            });
    }
}

void EffectManager::StartEffect(Vec3 start, Node& target, Node* parent, double flyTime, std::function<void()> onDone,
                                bool arrivalSound) {
    RaiseRenderRate();
    const Engine::TemplateRef tmpl = LoadTemplate(StarEffect);
    Node* flyer = tmpl ? SpawnFlyer(tmpl, start, parent) : nullptr;
    if (!flyer) {
        if (onDone) onDone();
        return;
    }
    // From a start x of -2 or more the control x is always -2: for x = 3 it is 3 - 5. Further left
    // it moves beyond the start: for x = -5 it is -5 - 3 = -8. The control keeps the start's y and
    // z.
    const Vec3 control = start - Vec3{std::fabs(start.x + 2), 0, 0};
    Bezier_PathMove({start, target.WorldPosition()}, control, *flyer, flyTime, std::move(onDone), arrivalSound);
}

std::vector<Vec3> EffectManager::SampleCurve(Vec3 p0, Vec3 control, Vec3 p1, int segments) {
    std::vector<Vec3> path;
    // Fewer than one segment is raised to one, which gives a single point at t = 1, the end of the
    // curve. This also keeps the division below from dividing by zero.
    if (segments < 1) segments = 1;
    path.reserve(static_cast<size_t>(segments));
    for (int k = 0; k < segments; ++k)
        path.push_back(BezierMath2(p0, control, p1, static_cast<float>(k + 1) / static_cast<float>(segments)));
    return path;
}

void EffectManager::Bezier_PathMove(std::array<Vec3, 2> points, Vec3 control, Node& mover, double time,
                                    std::function<void()> onDone, bool arrivalSound) {
    RaiseRenderRate();
    // Taken before the flight starts, so the landing ends this hand-out and not a later one of the
    // same node.
    const Pool::Ticket ticket = TicketOf(mover);
    Engine::Tweens::Path(mover, SampleCurve(points[0], control, points[1], pathSegments), time)
        .SetEase(Engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([ticket, onDone = std::move(onDone), arrivalSound] {
            if (arrivalSound) AudioManager::PlaySfx(AudioPath::GetStar);
            if (EffectManager* self = Inst()) self->DeSpawn(ticket);
            if (onDone) onDone();
        });
}

Engine::Routine EffectManager::Bezier_Move(std::array<Vec3, 2> points, Vec3 control, Node& mover, double time,
                                           std::function<void()> onDone) {
    EffectManager* self = Inst();
    if (self) self->RaiseRenderRate();
    const int segments = self ? self->pathSegments : 30;
    const Pool::Ticket ticket = self ? self->TicketOf(mover) : Pool::Ticket{mover.GetHandle(), 0};
    // The mover is a reference that may not outlive the first wait, so the handle is taken up
    // front and resolved again at each step.
    const Engine::NodeHandle handle = mover.GetHandle();
    // With 30 segments and a time of 0.6 s, each step lasts 0.02 s. The count is copied at the
    // start, so changing pathSegments does not affect a move in progress.
    const double step = time / segments;
    for (int j = 1; j <= segments; ++j) {
        Node* node = handle.Get();
        // A mover destroyed on the way ends the routine here, and onDone does not run.
        if (!node) co_return;
        Engine::Tweens::Move(*node, BezierMath2(points[0], control, points[1], static_cast<float>(j) / segments), step)
            .SetUnscaled();
        co_await Engine::WaitSeconds(step);
    }
    co_await Engine::NextFrame();
    if (EffectManager* m = Inst()) m->DeSpawn(ticket);
    if (onDone) onDone();
}

std::string EffectManager::RollUpText(double value) {
    // Floor shows a number only once it is fully reached: 412.9 gives "412/1000".
    return TextFormat::FormatValues("{0}/{1}", static_cast<long long>(std::floor(value)), RollUpTotal);
}

void EffectManager::NumberRollUp(double from, double to, Engine::Text& text) {
    RaiseRenderRate();
    // The tween's callback holds a handle, so updates stop quietly if the text is destroyed.
    // Values pass through float, which is exact for whole numbers up to 16,777,216.
    Engine::Handle<Engine::Text> target(&text);
    Engine::Tweens::Float(text, static_cast<float>(from), static_cast<float>(to), RollUpSeconds,
                          [target](float value) {
                              if (target) target->SetText(RollUpText(value));
                          })
        .SetUnscaled();
}

Vec3 EffectManager::BezierMath2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. At t = 0 the result is p0
    // and at t = 1 it is p2, so the curve meets both ends but is only pulled towards p1.
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec3 EffectManager::Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const auto lerp = [t](Vec3 a, Vec3 b) { return a + (b - a) * t; };
    // Blends neighbouring points in three rounds, from four points to three, two and one. At t =
    // 0.5 the weights come to 1/8, 3/8, 3/8 and 1/8.
    const Vec3 a = lerp(p0, p1), b = lerp(p1, p2), c = lerp(p2, p3);
    const Vec3 d = lerp(a, b), e = lerp(b, c);
    return lerp(d, e);
}
