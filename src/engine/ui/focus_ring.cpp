/*
 * Gives the keyboard a focus among the buttons and focus areas that can be reached on screen. Once
 * a focus key has been pressed, beforeUpdate first repairs the focus through keepValid, then
 * passes the untaken presses to answer, which shows the ring, moves the focus or clicks the
 * focused button. Reachability rests on UiInput's hit tests, so a stop under a panel drops out.
 * advance lays a frame of strips round the focused stop. focused_, covered_ and ring_ are plain
 * pointers to scene objects, so objectDestroyed and sceneUnloaded have to clear them before those
 * objects go.
 */
#include "engine/ui/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/raycast.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

bool onScreen(const Engine& engine, Vec2 p) {
  const Vec2 size = engine.screenSize();
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// The root counts as within itself; a null element, from a hit test that found nothing, gives
// false.
bool within(const Object* element, const Object& root) {
  for (const Object* o = element; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The search starts at the parent, and a disabled strip is passed over in favour of one further
// out.
const ScrollStrip* stripAround(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (const auto* strip = p->get<ScrollStrip>(); strip && strip->enabled()) return strip;
  return nullptr;
}

// Where a stop lies on the screen: a UI element's rectangle, or an area's point seen through the
// main camera as a rectangle of no size.
std::optional<ScreenRect> placeOf(Engine& engine, const Object& o) {
  if (o.get<UiRect>()) return screenRectOf(o, engine.screenFrame());
  const auto* area = o.get<FocusArea>();
  const Camera* camera = engine.mainCamera();
  if (!area || !camera) return std::nullopt;
  const Vec3 world = o.transform().worldMatrix().transformPoint(area->centre);
  const auto p = worldToScreenPoint(*camera, world, engine.screenSize());
  if (!p) return std::nullopt;
  return ScreenRect{*p, *p};
}

// The hit test at the button's centre has to give this very button, so one covered there is out of
// reach even if its edges show.
bool buttonReachable(Engine& engine, Object& o, const Button& button) {
  if (!button.takesFocus || !button.clickable() || opacityOf(o) <= 0) return false;
  const auto rect = screenRectOf(o, engine.screenFrame());
  if (!rect) return false;
  const Vec2 centre = rect->center();
  if (onScreen(engine, centre) && UiInput::buttonAt(engine, centre) == &button) return true;
  // A card scrolled out of sight is one scroll away, while nothing covers the strip.
  const ScrollStrip* strip = stripAround(o);
  if (!strip) return false;
  const auto area = screenRectOf(strip->object(), engine.screenFrame());
  // Here the strip's centre is tested instead of the button's, which may lie outside the screen;
  // whatever is hit there must belong to the strip.
  return area && within(UiInput::elementAt(engine, area->center()), strip->object());
}

bool areaReachable(Engine& engine, Object& o, const FocusArea& area) {
  if (!area.enabled() || !o.activeInHierarchy()) return false;
  const auto place = placeOf(engine, o);
  // Nothing of the overlay may lie over it: a panel or an advert covers the board.
  return place && onScreen(engine, place->min) && !UiInput::elementAt(engine, place->min);
}

// An object with both a Button and a FocusArea is judged as a button alone; isMain keeps the same
// order.
bool reachable(Engine& engine, Object& o) {
  if (o.destroyed()) return false;
  if (const auto* button = o.get<Button>()) return buttonReachable(engine, o, *button);
  if (const auto* area = o.get<FocusArea>()) return areaReachable(engine, o, *area);
  return false;
}

bool isMain(const Object& o) {
  if (const auto* button = o.get<Button>()) return button->mainControl;
  if (const auto* area = o.get<FocusArea>()) return area->mainStop;
  return false;
}

struct Placed {
  Object* object;
  ScreenRect rect;
};

// Reading order decides where Tab goes and which stop comes first. For example, a lead 80 high
// with its middle at y 100 has a reach of 40: a middle at 130 joins its row, one at 140 starts the
// next.
std::vector<Placed> placedStops(Engine& engine) {
  std::vector<Placed> found;
  engine.forEachObject([&](Object& o) {
    if (!o.get<Button>() && !o.get<FocusArea>()) return;
    if (!o.activeInHierarchy() || !reachable(engine, o)) return;
    if (const auto rect = placeOf(engine, o)) found.push_back({&o, *rect});
  });
  // Rows from the top: a stop whose middle lies within half a row's height of the row's first
  // joins it; each row then goes left to right.
  std::stable_sort(found.begin(), found.end(), [](const Placed& a, const Placed& b) {
    // Sorting by height first makes each row an unbroken run, which the scan below relies on when
    // it stops at the first stop too far down.
    return a.rect.center().y < b.rect.center().y;
  });
  std::vector<Placed> ordered;
  for (std::size_t first = 0; first < found.size();) {
    const ScreenRect& lead = found[first].rect;
    // An area seen as a point has no height, so the floor of one pixel still lets stops at the
    // same height share a row.
    const float reach = std::max((lead.max.y - lead.min.y) * 0.5f, 1.0f);
    std::size_t end = first + 1;
    while (end < found.size() && found[end].rect.center().y - lead.center().y < reach) ++end;
    std::vector<Placed> row(found.begin() + static_cast<std::ptrdiff_t>(first),
                            found.begin() + static_cast<std::ptrdiff_t>(end));
    std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) {
      return a.rect.center().x < b.rect.center().x;
    });
    ordered.insert(ordered.end(), row.begin(), row.end());
    first = end;
  }
  return ordered;
}

// Screen y grows downwards, so Up is negative. Right falls to the default; move deals with Tab
// before it asks for a direction.
Vec2 direction(Key key) {
  switch (key) {
    case Key::Up:
      return {0, -1};
    case Key::Down:
      return {0, 1};
    case Key::Left:
      return {-1, 0};
    default:
      return {1, 0};
  }
}

// The stop the arrow goes to: ahead of the focused one, the nearest, a step aside counting
// twice a step ahead; none when nothing lies that way.
Object* nearestToward(const std::vector<Placed>& stops, const Placed& from, Vec2 way) {
  Object* best = nullptr;
  float bestScore = 0;
  const Vec2 c = from.rect.center();
  for (const Placed& s : stops) {
    if (s.object == from.object) continue;
    const Vec2 d = s.rect.center() - c;
    // The dot product is the distance along the arrow, the cross product below the distance to its
    // side. Going right from (100, 100), a stop at (200, 100) scores 100 and one at (160, 130)
    // scores 60 + 2 × 30 = 120, so the first wins although the second is nearer in a straight
    // line.
    const float ahead = d.x * way.x + d.y * way.y;
    // Stops behind, level or no more than a pixel ahead are left out, so an arrow can't slide to a
    // neighbour straight beside its direction.
    if (ahead <= 1) continue;
    const float aside = std::fabs(d.x * way.y - d.y * way.x);
    const float score = ahead + 2 * aside;
    // On equal scores the earlier stop in reading order stays.
    if (!best || score < bestScore) {
      best = s.object;
      bestScore = score;
    }
  }
  return best;
}

bool isArrow(Key k) { return k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right; }

}  // namespace

std::vector<Object*> FocusRing::stops(Engine& engine) {
  std::vector<Object*> out;
  for (const Placed& p : placedStops(engine)) out.push_back(p.object);
  return out;
}

// A button's own spoken name comes first; an area's is returned even when empty. Otherwise the
// label is the first non-empty Text found depth first, the object before its children.
std::string FocusRing::spokenLabel(const Object& control) {
  if (const auto* button = control.get<Button>(); button && !button->spokenName.empty())
    return button->spokenName;
  if (const auto* area = control.get<FocusArea>()) return area->spokenName;
  const auto firstText = [](auto& self, const Object& o) -> std::string {
    // An inactive object ends the search of its whole branch, so hidden text is not spoken.
    if (!o.activeSelf()) return {};
    if (const auto* t = o.get<Text>(); t && !t->text.empty()) return t->text;
    for (const auto& child : o.children())
      if (std::string found = self(self, *child); !found.empty()) return found;
    return {};
  };
  return firstText(firstText, control);
}

// The one place that changes focused_, so that the flag on a FocusArea stays in step with it.
// Focusing the same control again does nothing, and clearing the focus does not call the listener.
void FocusRing::focus(Object* control) {
  if (control == focused_) return;
  if (focused_)
    if (auto* area = focused_->get<FocusArea>()) area->focused_ = false;
  focused_ = control;
  if (!control) return;
  if (auto* area = control->get<FocusArea>()) area->focused_ = true;
  if (listener_) listener_(*control);
}

void FocusRing::keepValid(Engine& engine) {
  if (focused_ && !reachable(engine, *focused_)) {
    // Still there but out of reach: a panel lies over it, and gives it back when it goes.
    if (focused_->activeInHierarchy() && !focused_->destroyed()) {
      // Erasing before pushing keeps each object in the list once, with the latest covered at the
      // back, so nested panels give their stops back in reverse order.
      std::erase(covered_, focused_);
      covered_.push_back(focused_);
    }
    focus(nullptr);
  }
  // A focus that still holds is left alone: covered stops and the main control are considered just
  // when there is none.
  if (focused_) return;
  while (!covered_.empty() && !covered_.back()->activeInHierarchy()) covered_.pop_back();
  if (!covered_.empty() && reachable(engine, *covered_.back())) {
    Object* back = covered_.back();
    covered_.pop_back();
    return focus(back);
  }
  // A covered stop that is active but still out of reach stays in the list while the first
  // reachable main control takes over. Without one the focus stays empty.
  Object* main = nullptr;
  engine.forEachObject([&](Object& o) {
    if (!main && isMain(o) && o.activeInHierarchy() && reachable(engine, o)) main = &o;
  });
  focus(main);
}

void FocusRing::move(Engine& engine, Key key, bool backwards) {
  const std::vector<Placed> all = placedStops(engine);
  if (all.empty()) return;
  const auto at =
      std::find_if(all.begin(), all.end(), [&](const Placed& p) { return p.object == focused_; });
  // With no focus, or one that is not among the stops, any navigation key goes to the first stop
  // in reading order.
  if (at == all.end()) return focus(all.front().object);
  if (key == Key::Tab) {
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    // Adding n - 1 steps back without going negative: with four stops, Shift+Tab from index 0
    // gives (0 + 3) % 4 = 3, the last.
    const std::ptrdiff_t k = (at - all.begin() + (backwards ? n - 1 : 1)) % n;
    return focus(all[static_cast<std::size_t>(k)].object);
  }
  if (Object* next = nearestToward(all, *at, direction(key))) focus(next);
}

void FocusRing::answer(Engine& engine, KeyPress& press) {
  const Key k = press.key;
  const bool navigates = k == Key::Tab || isArrow(k);
  const bool presses = k == Key::Enter || k == Key::Space;
  if (!navigates && !presses) return;
  const FocusArea* area = focused_ ? focused_->get<FocusArea>() : nullptr;
  // An area that holds the shown focus answers its own arrows and presses.
  if (shown_ && area && k != Key::Tab) return;
  // Marked only after the early returns above, so presses meant for a focused area stay untaken
  // for it to read.
  press.taken = true;
  // The first key merely brings the ring up and announces the focus: it neither moves on from a
  // focused stop nor clicks it, so nothing is pressed before the player sees where the focus is.
  if (!shown_) {
    shown_ = true;
    if (!focused_) return move(engine, Key::Tab, false);
    if (listener_) listener_(*focused_);
    return;
  }
  if (navigates) return move(engine, k, press.shift);
  if (auto* button = focused_ ? focused_->get<Button>() : nullptr) button->click();
}

void FocusRing::beforeUpdate(EngineAccess& access) {
  Engine& engine = Engine::of(access);
  Input& in = engine.input();
  // Only the ring is hidden; focused_ stays, so the next key shows it where it was.
  if (in.pointerDownRaw()) shown_ = false;
  // Until the first key a player plays by pointer alone, and the focus costs their frames nothing.
  if (!keyboardUsed_) {
    const auto focusKey = [](const KeyPress& k) {
      return k.key == Key::Tab || k.key == Key::Enter || k.key == Key::Space || isArrow(k.key);
    };
    if (std::none_of(in.keys().begin(), in.keys().end(), focusKey)) return;
    keyboardUsed_ = true;
  }
  // Done before the presses are answered, so that Enter can't click a button that has since been
  // covered or switched off.
  keepValid(engine);
  for (KeyPress& press : in.keys())
    if (!press.taken) answer(engine, press);
}

void FocusRing::placeRing(Engine& engine) {
  // Built when first needed, and again after ring_ was cleared with its scene or object.
  if (!ring_) {
    Object& root = engine.scene().create("FocusRing");
    root.add<Canvas>().sortOrder = kSortOrder;
    Object& frame = root.createChild("Frame");
    frame.add<UiRect>();
    for (const char* side : {"Top", "Bottom", "Left", "Right"})
      for (const auto& [name, width, colour] :
           {std::tuple{"Dark", kDarkWidth, Color{0.04f, 0.05f, 0.12f, 1}},
            std::tuple{"Light", kLightWidth, Color{1, 1, 1, 1}}}) {
        // The names steer the layout below, which reads the side from their start and the shade
        // from their end; both places must change together.
        Object& strip = frame.createChild(std::string(side) + name);
        strip.add<UiRect>(Vec2{width, width});
        strip.add<Image>(colour).catchesPointer = false;
      }
    ring_ = &root;
  }
  std::optional<ScreenRect> rect;
  if (const auto* area = focused_ ? focused_->get<FocusArea>() : nullptr)
    rect = area->highlight;
  else if (focused_)
    rect = screenRectOf(*focused_, engine.screenFrame());
  const bool show = shown_ && rect;
  // Set before the early return, so a ring from an earlier frame is hidden when the focus or its
  // rectangle is gone.
  ring_->setActive(show);
  if (!show) return;
  // The frame's place in reference pixels: the layout's scale and centre, turned back.
  const ScreenFrame screen = engine.screenFrame();
  const float s = canvasScale(screen);
  if (s <= 0) return;
  const Vec2 middle = layoutArea(screen).center();
  const Vec2 c = rect->center();
  // One margin for each of the two sides. At a scale of 2, a control 200 by 100 pixels gives 100
  // by 50 plus twice kMargin each way.
  const Vec2 size = (rect->max - rect->min) * (1 / s) + Vec2{2, 2} * kMargin;
  Object& frame = *ring_->children().front();
  // The layout's y grows upwards from the centre, the screen's downwards, hence the swapped
  // subtraction.
  frame.transform().setLocalPosition({(c.x - middle.x) / s, (middle.y - c.y) / s, 0});
  frame.get<UiRect>()->size = size;
  for (const auto& strip : frame.children()) {
    const std::string& name = strip->name();
    const bool dark = name.ends_with("Dark");
    const float width = dark ? kDarkWidth : kLightWidth;
    // The light line runs along the middle of the dark one, so the ring shows on any colour.
    const float inset = dark ? 0 : (kDarkWidth - kLightWidth) / 2;
    const bool across = name.starts_with("Top") || name.starts_with("Bottom");
    const float sign = name.starts_with("Top") || name.starts_with("Right") ? 1.0f : -1.0f;
    Vec3 at{};
    Vec2 extent{};
    if (across) {
      // A strip is placed by its centre, so it moves in from the frame's edge by half its width:
      // in a frame 100 high, a dark strip 6 wide would sit at 50 - 3 = 47.
      at.y = sign * (size.y / 2 - inset - width / 2);
      extent = {size.x - 2 * inset, width};
    } else {
      at.x = sign * (size.x / 2 - inset - width / 2);
      extent = {width, size.y - 2 * inset};
    }
    strip->transform().setLocalPosition(at);
    strip->get<UiRect>()->size = extent;
  }
}

void FocusRing::advance(EngineAccess& engine) {
  // Nothing is created until the focus is first shown; once the ring exists this keeps running, so
  // that it can also be hidden.
  if (!ring_ && !shown_) return;
  placeRing(Engine::of(engine));
}

void FocusRing::objectDestroyed(Object& o) {
  // Clearing the focus still reads the object's FocusArea, so this has to be called while its
  // components exist.
  if (focused_ == &o) focus(nullptr);
  std::erase(covered_, &o);
  if (ring_ == &o) ring_ = nullptr;
}

void FocusRing::sceneUnloaded() {
  focus(nullptr);
  covered_.clear();
  // The ring was created in the scene, so the pointer is just dropped. shown_ and keyboardUsed_
  // carry over, and a keyboard player keeps a visible focus in the next scene.
  ring_ = nullptr;
}

}  // namespace bt
