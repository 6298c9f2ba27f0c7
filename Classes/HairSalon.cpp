/*
 * Runs a scene where the player works on one animal with scissors, comb or nail cutter, with
 * pictures, spots and counts taken from a constant record. Scenery and tools are built once in
 * init, and the tools wait parked until a pick moves them in. A pick clears the old state,
 * disables the tool buttons and sets toolMode plus that tool's own flag; the touch handlers read
 * these to choose the step a touch drives. The finishing step parks the tool, clears the state and
 * enables the buttons again. The tuft and nail vectors match the record's lists by index
 * throughout.
 */
#include "HairSalon.h"

#include <algorithm>

#include "IdleLoop.h"
#include "MenuPanel.h"
#include "stage/action/Actions.h"
#include "stage/audio/Audio.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Animation.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemPicture.h"
#include "stage/scene/ParticleSnow.h"
#include "stage/scene/Sprite.h"

namespace {

using stage::Vec2;

// The previous button stands apart from the top bar's column.
constexpr Vec2 kPreviousPoint{50, 812};

// Scenery and tool buttons.
constexpr Vec2 kSurfacePoint{379, 193};
constexpr Vec2 kStandPoint{170, 94};
constexpr Vec2 kHaircutButton{171, 185};
constexpr Vec2 kCombButton{286, 73};
constexpr Vec2 kNailButton{58, 273};
constexpr float kCombButtonRotation = 45;
constexpr int kToolButtonZ = 2;

// Tools.
constexpr Vec2 kScissorStart{170, 183};
// Distance from the finger to the scissor probe in design units. The probe, not the scissor
// picture, decides which tuft is cut, so changing this moves the cutting spot.
constexpr Vec2 kScissorProbeOffset{90, 155};
constexpr Vec2 kCombStart{264, 83};
constexpr float kCombRestRotation = 45;
constexpr float kCombStrokeRotation = -45;
constexpr Vec2 kCutterStart{337, 100};
constexpr Vec2 kCutterProbeOffset{107, -8};
// Point of the tool picture that lands on its position, as fractions of width and height. The
// probes are placed from the touch point, so a change here shifts the picture but not what it
// hits.
constexpr Vec2 kToolAnchor{0.3f, 0.2f};
constexpr int kToolInHandZ = 5;
constexpr int kCutterProbeZ = 6;
constexpr int kScissorProbeZ = 10;

constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 50;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShrunk = 1e-8f;
constexpr float kFrameSeconds = 0.1f;

// Bursts.
constexpr int kLastParticlePicture = 6;
constexpr float kBurstSeconds = 1;
constexpr float kDesignMiddleX = 384;

constexpr const char* kBackground = "bath_bg.png";
constexpr const char* kZoomBackground = "nail_zoom_bg.png";
// Gives the probes and the nail hit boxes their size. Those sprites stay hidden and serve only
// through their bounding boxes.
constexpr const char* kProbePicture = "hairview_sicczer_hide.png";
constexpr const char* kScissorSound = "Scissor.m4a";
constexpr const char* kNailCutSound = "nail cut.mp3";

// Callers pass lists that begin and end with the same picture, so a clip that runs once leaves the
// tool in its resting pose.
stage::Animation* framesOf(std::initializer_list<const char*> pictures) {
  auto* animation = stage::Animation::create(kFrameSeconds);
  for (const char* picture : pictures) animation->addFrameWithFileName(picture);
  return animation;
}

// Compares bounding boxes, not pixels, so the empty corners of a picture count as a hit. Both
// nodes must share a parent, as the layer's children do here, or the boxes would be in different
// spaces.
bool meets(const stage::Node* a, const stage::Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

}  // namespace

// ---------------------------------------------------------------- set-up

bool HairSalon::init() {
  // Nothing has been built yet when the frame refuses to open, so init can simply give up.
  if (!openActivityFrame(animal_.className)) return false;

  background = stage::Sprite::create(kBackground);
  background->setPosition(windowCenter());
  applyDesignScale(background);
  addChild(background, 0);

  addTopBar();
  addAnimal();
  addToolButtons();

  // The touch handlers and finishing steps use these sprites without null checks, so all of them
  // must exist before init returns true. The idle loops come after addAnimal because they run on
  // the face and tail it creates.
  setCharacterHair();
  haircutCreate();
  nailCutCreate();
  combCreate();
  tigerAnimation();
  faceTailRotation();

  topBar.column.foldIn();
  return true;
}

void HairSalon::addTopBar() {
  topBar.addColumn(
      *this, {.home = [this] { homeAction(); }, .level = [this] { levelAction(); }, .next = [this] { nextAction(); }});
  previousItem = makeButton("bath_button_previous.png", "bath_button_previous.png", [this] { previousAction(); });
  previousMenu = addButton(previousItem, kPreviousPoint.x, kPreviousPoint.y, OptionColumn::kZOrder);
  topBar.addOptionButton([this] { selectAction(); });
}

// The tail and face are built by hand because they need their own anchors. The face hangs on its
// bottom centre, so its design position marks the lower edge of the picture.
void HairSalon::addAnimal() {
  surface = addSprite("hairview_bath_surface.png", kSurfacePoint.x, kSurfacePoint.y, 0);
  if (animal_.tail) {
    tail = stage::Sprite::create(animal_.tail->picture);
    tail->setAnchorPoint(animal_.tail->anchor);
    tail->setPosition(designPoint(animal_.tail->position.x, animal_.tail->position.y));
    applyDesignScale(tail);
    addChild(tail, 0);
  }
  body = addSprite(animal_.body.picture, animal_.body.position.x, animal_.body.position.y, 0);
  face = stage::Sprite::create(animal_.face.picture);
  face->setAnchorPoint({0.5f, 0});
  face->setPosition(designPoint(animal_.face.position.x, animal_.face.position.y));
  applyDesignScale(face);
  addChild(face, 0);
  stand = addSprite("hairview_button_stand.png", kStandPoint.x, kStandPoint.y, 0);
}

// Writes the new button through `item` before the panel takes it, because productEnabled and
// productDisabled later reach the buttons through those members. The same picture serves both
// button states.
MenuPanel* HairSalon::addToolButton(const char* picture, void (HairSalon::*action)(), float x, float y,
                                    stage::MenuItemPicture** item) {
  *item = makeButton(picture, picture, [this, action] { (this->*action)(); });
  MenuPanel* panel = MenuPanel::create({*item});
  panel->setPosition(designPoint(x, y));
  addChild(panel, kToolButtonZ);
  return panel;
}

void HairSalon::addToolButtons() {
  haircutPanel =
      addToolButton("hairview_cutter.png", &HairSalon::haircutAction, kHaircutButton.x, kHaircutButton.y, &haircutItem);
  combPanel = addToolButton("hairview_hair_brush.png", &HairSalon::combAction, kCombButton.x, kCombButton.y, &combItem);
  combItem->setRotation(kCombButtonRotation);
  nailPanel =
      addToolButton("hairview_nailcutter.png", &HairSalon::nailCutAction, kNailButton.x, kNailButton.y, &nailItem);
}

void HairSalon::setCharacterHair() {
  const std::size_t count = animal_.tufts.size();
  // Both vectors get the record's tuft count, so index i means the same tuft in hairTufts, tuftCut
  // and animal_.tufts. Picture numbers start at 1, hence the i + 1 below.
  hairTufts.assign(count, nullptr);
  tuftCut.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    auto* tuft = stage::Sprite::create(HairSalonAnimal::tuftPicture(static_cast<int>(i) + 1));
    tuft->setPosition(kPark100k1M);
    tuft->setRotation(90);
    applyDesignScale(tuft);
    addChild(tuft, 0);
    hairTufts[i] = tuft;
  }
}

void HairSalon::haircutCreate() {
  scissor = stage::Sprite::create("hairview_cut_1.png");
  scissor->setAnchorPoint(kToolAnchor);
  scissor->setPosition(kPark10k);
  applyDesignScale(scissor);
  addChild(scissor, 0);
  scissorProbe = stage::Sprite::create(kProbePicture);
  scissorProbe->setPosition(kPark10k);
  scissorProbe->setVisible(false);
  applyDesignScale(scissorProbe);
  addChild(scissorProbe, kScissorProbeZ);
}

void HairSalon::nailCutCreate() {
  nailCutter = stage::Sprite::create("nailview_nailcutter_1.png");
  nailCutter->setAnchorPoint(kToolAnchor);
  nailCutter->setPosition(kPark10k);
  applyDesignScale(nailCutter);
  addChild(nailCutter, 0);
  cutterProbe = stage::Sprite::create(kProbePicture);
  cutterProbe->setPosition(kPark10k);
  cutterProbe->setVisible(false);
  applyDesignScale(cutterProbe);
  addChild(cutterProbe, 0);
  pawZoom = stage::Sprite::create(animal_.zoom.picture);
  pawZoom->setPosition(kPark10k);
  applyDesignScale(pawZoom);
  addChild(pawZoom, 0);

  // Picture, hit box and clipped mark of one nail share the index k with animal_.nails. Both
  // sprites are created for each nail whichever hit test the animal uses; catchCutter picks
  // between them.
  const std::size_t count = animal_.nails.size();
  nails.assign(count, nullptr);
  nailHitBoxes.assign(count, nullptr);
  nailClipped.assign(count, 0);
  for (std::size_t k = 0; k < count; ++k) {
    nails[k] = stage::Sprite::create(animal_.nailPicture(static_cast<int>(k) + 1));
    nails[k]->setPosition(kPark10k);
    applyDesignScale(nails[k]);
    addChild(nails[k], 0);
    nailHitBoxes[k] = stage::Sprite::create(kProbePicture);
    nailHitBoxes[k]->setPosition(kPark10k);
    nailHitBoxes[k]->setVisible(false);
    applyDesignScale(nailHitBoxes[k]);
    addChild(nailHitBoxes[k], 0);
  }
}

void HairSalon::combCreate() {
  comb = stage::Sprite::create("hairview_hair_brush.png");
  comb->setAnchorPoint(kToolAnchor);
  comb->setPosition(kPark10k);
  comb->setRotation(kCombRestRotation);
  applyDesignScale(comb);
  addChild(comb, 0);
}

// ---------------------------------------------------------------- top bar

void HairSalon::homeAction() { goHome(Effects::StopAll); }
void HairSalon::levelAction() { goLevel(Effects::StopAll); }
void HairSalon::nextAction() { goNeighbour(animal_.animalId, Activity::HairSalon, Step::Next, Effects::StopAll); }
void HairSalon::previousAction() {
  goNeighbour(animal_.animalId, Activity::HairSalon, Step::Previous, Effects::StopAll);
}
void HairSalon::selectAction() { topBar.column.toggle(); }

// A scissor loop must not outlive the scene, whichever way the player leaves.
void HairSalon::onExit() {
  stopScissorLoop();
  SceneFrame::onExit();
}

void HairSalon::stopScissorLoop() {
  // The flag guards scissorSoundId, which keeps its old value after a haircut ends and is 0 before
  // the first one.
  if (!scissorLooping_) return;
  scissorLooping_ = false;
  stage::Audio::shared().stopEffect(scissorSoundId);
}

// ---------------------------------------------------------------- idle loops

void HairSalon::tigerAnimation() { IdleLoop::play(face, animal_.idleLoop(), IdleLoop::kFaceLoopTag); }

void HairSalon::faceTailRotation() {
  if (!tail) return;
  IdleLoop::swing(tail, animal_.tail->swing(), IdleLoop::kTailSwingTag);
}

// ---------------------------------------------------------------- picking a tool

void HairSalon::resetflag() {
  // Clears only the mode and the small flags. Cut and clipped marks, sprite positions and the
  // scissor sound are left to the finishing steps, so calling this alone does not put a tool away.
  toolMode = SalonToolNone;
  scissorOn = 0;
  combOn = 0;
  cutterState = CutterIdle;
  selectedNail = 0;
  clipState = 0;
}

void HairSalon::productEnabled() {
  nailItem->setEnabled(true);
  combItem->setEnabled(true);
  haircutItem->setEnabled(true);
}

void HairSalon::productDisabled() {
  nailItem->setEnabled(false);
  combItem->setEnabled(false);
  haircutItem->setEnabled(false);
}

void HairSalon::haircutAction() {
  // Must come before the mode and flag are set, since it would wipe them; the other two picks
  // follow the same order.
  resetflag();
  productDisabled();
  toolMode = SalonToolHaircut;
  scissorOn = 1;
  scissor->stopAllActions();
  scissor->setPosition(designPoint(kScissorStart.x, kScissorStart.y));
  // Tufts wait parked and come into view only for a haircut. Their marks are 0 here, from
  // setCharacterHair or from the last finishHaircut, so each one can be cut.
  for (std::size_t i = 0; i < hairTufts.size(); ++i) {
    const Vec2 spot = animal_.tufts[i].spot;
    hairTufts[i]->setPosition(designPoint(spot.x, spot.y));
  }
  siczerAnimation();
}

void HairSalon::siczerAnimation() {
  scissor->runAction(stage::RepeatForever::create(
      stage::Animate::create(framesOf({"hairview_cut_1.png", "hairview_cut_2.png", "hairview_cut_1.png"}))));
  // The loop plays until it is stopped through this id, so the id and the flag are set together
  // for finishHaircut and onExit to use.
  scissorSoundId = stage::Audio::shared().playEffect(kScissorSound, true);
  scissorLooping_ = true;
}

void HairSalon::combAction() {
  resetflag();
  productDisabled();
  toolMode = SalonToolComb;
  combOn = 1;
  // An id left from an earlier stroke would let a finger that was down before the pick draw the
  // comb.
  combStrokeFingers_.clear();
  comb->stopAllActions();
  comb->setPosition(designPoint(kCombStart.x, kCombStart.y));
}

void HairSalon::nailCutAction() {
  resetflag();
  productDisabled();
  toolMode = SalonToolNails;
  cutterState = CutterFree;
  // Clears the stage for the paw view; closeNailView undoes it through showBigCharacter.
  hideBigCharacter();
  pawZoom->setPosition(designPoint(animal_.zoom.position.x, animal_.zoom.position.y));
  nailCutter->setPosition(designPoint(kCutterStart.x, kCutterStart.y));
  for (std::size_t k = 0; k < nails.size(); ++k) {
    const SalonNail& nail = animal_.nails[k];
    nails[k]->setPosition(designPoint(nail.spot.x, nail.spot.y));
    nailHitBoxes[k]->setPosition(designPoint(nail.hitBox().x, nail.hitBox().y));
  }
}

void HairSalon::hideBigCharacter() {
  for (stage::Sprite* tuft : hairTufts) tuft->setPosition(kPark100k);
  for (stage::Sprite* part : {body, tail, face}) {
    // The tail is null for an animal without one. Stopping the actions also ends the idle loops,
    // which showBigCharacter has to start again.
    if (!part) continue;
    part->stopAllActions();
    part->setPosition(kPark10k);
  }
  // The tool buttons are already disabled by the pick; they are moved away as well so they do not
  // cover the paw view. The top bar stays, so the player can still leave.
  for (stage::Node* node : std::initializer_list<stage::Node*>{surface, stand, nailPanel, combPanel, haircutPanel})
    node->setPosition(kPark10k);
  background->setTexture(stage::TextureCache::instance().addImage(kZoomBackground));
}

void HairSalon::showBigCharacter() {
  stand->setPosition(designPoint(kStandPoint.x, kStandPoint.y));
  haircutPanel->setPosition(designPoint(kHaircutButton.x, kHaircutButton.y));
  combPanel->setPosition(designPoint(kCombButton.x, kCombButton.y));
  nailPanel->setPosition(designPoint(kNailButton.x, kNailButton.y));
  if (tail) tail->setPosition(designPoint(animal_.tail->position.x, animal_.tail->position.y));
  body->setPosition(designPoint(animal_.body.position.x, animal_.body.position.y));
  face->setPosition(designPoint(animal_.face.position.x, animal_.face.position.y));
  surface->setPosition(designPoint(kSurfacePoint.x, kSurfacePoint.y));
  // hideBigCharacter stopped both loops, so they are started afresh here once the face and tail
  // are back in place.
  tigerAnimation();
  faceTailRotation();
  background->setTexture(stage::TextureCache::instance().addImage(kBackground));
}

// ---------------------------------------------------------------- touches

void HairSalon::touchesBegan(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  if (toolMode == SalonToolComb && combOn == 1)
    for (const stage::Touch* touch : touches) combStrokeFingers_.insert(touch->id());
  // Clipping takes a fresh touch that starts on the snapped cutter. The finger that dragged it
  // there cannot clip by moving on, because only this handler clips.
  if (cutterState == CutterSnapped && clipState == 1 && nailCutter->boundingBox().containsPoint(touchPoint))
    clipSelectedNail();
}

void HairSalon::touchesMoved(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  if (toolMode == SalonToolHaircut && scissorOn == 1) {
    cutTuftUnderProbe();
  } else if (toolMode == SalonToolComb && combOn == 1) {
    if (const stage::Touch* stroke = strokeFinger(touches)) {
      // The set may also hold fingers that are not stroking, so the point stored above is replaced
      // by the stroking finger's own before combOver reads it.
      touchPoint = convertToNodeSpace(stroke->location());
      combOver();
    }
  } else if (toolMode == SalonToolNails && cutterState == CutterFree) {
    catchCutter();
  }
}

void HairSalon::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  logTouchEnd();
  if (toolMode == SalonToolHaircut) {
    // With tufts left, a lift changes nothing: the scissors stay where they are, still snipping,
    // and wait for the next drag.
    if (scissorOn == 1 && allTuftsCut()) finishHaircut();
  } else if (toolMode == SalonToolComb) {
    if (combOn == 1 && strokeFinger(touches)) finishComb();
  } else if (toolMode == SalonToolNails) {
    // The clip happens when the tap goes down, so the lift of the tap that clips the last nail is
    // what closes the view.
    if (allNailsClipped()) closeNailView();
  }
}

// A lost touch puts a held tool away as a lift would, the scissors with their sound, but fires nothing.
void HairSalon::touchesCancelled(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // Unlike a lift, a lost touch ends the haircut even with tufts left. finishHaircut clears the
  // marks, so the next pick starts over with all tufts uncut.
  if (toolMode == SalonToolHaircut && scissorOn == 1) {
    finishHaircut();
  } else if (toolMode == SalonToolComb && combOn == 1 && strokeFinger(touches)) {
    finishComb();
  } else if (toolMode == SalonToolNails && allNailsClipped()) {
    closeNailView();
  }
}

// ---------------------------------------------------------------- scissors

stage::Action* HairSalon::hopFallShrink(Vec2 hop, Vec2 landing, float fallSeconds) const {
  // The three steps run one after another: with a fall of 0.3 s the whole takes 0.3 + 0.3 + 0.3 =
  // 0.9 s. The sprite is left at scale 1e-8, so whoever reuses it must set its scale back.
  return stage::Sequence::create(
      {stage::JumpTo::create(kHopSeconds, designPoint(hop.x, hop.y), kHopHeight * designScaleY, 1),
       stage::MoveTo::create(fallSeconds, designPoint(landing.x, landing.y)),
       stage::ScaleTo::create(kShrinkSeconds, kShrunk)});
}

void HairSalon::cutTuftUnderProbe() {
  reorderChild(scissor, kToolInHandZ);
  scissor->setPosition(touchPoint);
  // The offset is scaled per axis to match the screen, so the probe keeps its place relative to
  // the scaled scissor picture.
  scissorProbe->setPosition(touchPoint +
                            Vec2(kScissorProbeOffset.x * designScaleX, kScissorProbeOffset.y * designScaleY));
  for (std::size_t i = 0; i < hairTufts.size(); ++i) {
    // Tufts already cut are skipped, otherwise each further move over a falling tuft would start
    // its action again.
    if (tuftCut[i] != 0 || !meets(hairTufts[i], scissorProbe)) continue;
    const HairTuft& tuft = animal_.tufts[i];
    hairTufts[i]->runAction(hopFallShrink(tuft.hop(), tuft.landing(), animal_.tuftFallDuration));
    tuftCut[i] = 1;
    // One move cuts at most one tuft, the first in record order that the probe meets; overlapping
    // tufts need further moves.
    return;
  }
}

bool HairSalon::allTuftsCut() const {
  // A tuft counts as cut from the moment its hop starts, not when it has landed. An empty list
  // gives true, so an animal without tufts would end the haircut at the first lift.
  return std::all_of(tuftCut.begin(), tuftCut.end(), [](int cut) { return cut == 1; });
}

void HairSalon::finishHaircut() {
  resetflag();
  scissor->stopAllActions();
  scissor->setPosition(kPark10k);
  productEnabled();
  for (std::size_t i = 0; i < hairTufts.size(); ++i) {
    tuftCut[i] = 0;
    // Stop the action before restoring scale and position, since a hop or fall still running would
    // move the tuft out of its parking place. The scale must be restored because the action ends
    // by shrinking it.
    hairTufts[i]->stopAllActions();
    hairTufts[i]->setScale(designScaleX, designScaleY);
    hairTufts[i]->setPosition(kPark100k);
  }
  // Silences every effect, not only the scissors. Clearing the flag afterwards keeps onExit from
  // stopping the loop a second time.
  stage::Audio::shared().stopAllEffects();
  stage::Audio::shared().stopEffect(scissorSoundId);
  scissorLooping_ = false;
}

// ---------------------------------------------------------------- comb

void HairSalon::combOver() {
  comb->setRotation(kCombStrokeRotation);
  reorderChild(comb, kToolInHandZ);
  comb->setPosition(touchPoint);
  // Tested after the comb has been turned and moved, so the boxes reflect the current touch. The
  // body counts only for animals whose record says FaceOrBody; the face always does.
  const bool overAnimal = meets(comb, face) || (animal_.combTargets == CombTargets::FaceOrBody && meets(comb, body));
  if (!overAnimal) return;
  // Each move over the animal takes the next picture. After picture 6 the index is 7, so the next
  // move loads nothing, sheds picture 6 once more and sets the index to 1; picture 0 therefore
  // appears only in the first round.
  if (particleIndex <= kLastParticlePicture) {
    particleTexture = stage::TextureCache::instance().addImage(animal_.particlePicture(particleIndex));
    ++particleIndex;
  } else {
    particleIndex = 1;
  }
  combAnimation();
}

// Pushes hair sideways by where the comb is and downwards by the height of the touch. A comb at
// 200 with a touch at 300 gives {-100, -300}, one at 500 gives {400, -300}, and exactly 384 keeps
// the particle kind's own gravity.
stage::Vec2 HairSalon::burstGravity(float combX, float touchY, Vec2 kindGravity) {
  if (combX < kDesignMiddleX) return {100 - combX, -touchY};
  if (combX > kDesignMiddleX) return {combX - 100, -touchY};
  return kindGravity;
}

void HairSalon::combAnimation() {
  auto* burst = stage::ParticleSnow::createWithTotalParticles(1);
  burst->setTexture(particleTexture);
  burst->setPosition(comb->position());
  // Relies on combOver having just set both the comb's position and touchPoint; the burst's
  // default gravity is read before it is replaced.
  burst->setGravity(burstGravity(comb->position().x, touchPoint.y, burst->gravity()));
  burst->setDuration(kBurstSeconds);
  // With both design scales at 1 the burst is drawn at 1 + 1.5 * 2 = 4 times its size, with both
  // at 0.5 at twice its size.
  burst->setScaleX(designScaleX + 1.5f * (designScaleX + designScaleY));
  burst->setScaleY(designScaleY + 1.5f * (designScaleX + designScaleY));
  // A finished burst leaves the layer, so a long stroke does not pile up nodes.
  burst->setAutoRemoveOnFinish(true);
  addChild(burst, 0);
}

const stage::Touch* HairSalon::strokeFinger(const stage::TouchSet& touches) const {
  for (const stage::Touch* touch : touches)
    if (combStrokeFingers_.count(touch->id())) return touch;
  return nullptr;
}

void HairSalon::finishComb() {
  resetflag();
  combStrokeFingers_.clear();
  // combOver turned the comb for the stroke and raised it; both are undone here so the next pick
  // shows it at rest.
  comb->setRotation(kCombRestRotation);
  reorderChild(comb, 0);
  comb->setPosition(kPark1M);
  productEnabled();
}

// ---------------------------------------------------------------- nails

void HairSalon::catchCutter() {
  reorderChild(nailCutter, kToolInHandZ);
  reorderChild(cutterProbe, kCutterProbeZ);
  nailCutter->setPosition(touchPoint);
  // One averaged factor scales both parts of the offset: scales of 1 and 0.5 give 0.75, so {107,
  // -8} becomes {80.25, -6}.
  const float d = (designScaleX + designScaleY) / 2;
  cutterProbe->setPosition(touchPoint + kCutterProbeOffset * d);
  for (std::size_t k = 0; k < nails.size(); ++k) {
    // The record chooses what catches the cutter: the separate hit boxes, which may stand away
    // from the nail, or the nail pictures themselves.
    const stage::Sprite* target = animal_.nailHitTest == NailHitTest::HitBoxes ? nailHitBoxes[k] : nails[k];
    if (nailClipped[k] != 0 || !meets(target, cutterProbe)) continue;
    const Vec2 snap = animal_.nails[k].snap;
    // Overrides the finger's position. Leaving CutterFree also stops touchesMoved from calling
    // this method, so the cutter holds still on the nail until it is tapped.
    nailCutter->setPosition(designPoint(snap.x, snap.y));
    cutterState = CutterSnapped;
    selectedNail = static_cast<int>(k) + 1;
    clipState = 1;
    return;
  }
}

void HairSalon::clipSelectedNail() {
  // selectedNail counts from 1 and 0 means none, so this check has to come before the subtraction
  // that turns it into an index.
  if (selectedNail < 1 || selectedNail > static_cast<int>(nails.size())) return;
  const std::size_t k = static_cast<std::size_t>(selectedNail) - 1;
  stage::Audio::shared().playEffect(kNailCutSound, false);
  // Freeing the cutter lets the next drag pick it up again, and the clipped mark keeps it from
  // snapping back onto this nail.
  cutterState = CutterFree;
  selectedNail = 0;
  clipState = 2;
  nailClipped[k] = 1;
  nailCutter->runAction(stage::Animate::create(
      framesOf({"nailview_nailcutter_1.png", "nailview_nailcutter_2.png", "nailview_nailcutter_1.png"})));
  const SalonNail& nail = animal_.nails[k];
  // The hop lands on the nail's own spot, so it jumps in place and then falls straight down to y
  // 0.
  nails[k]->runAction(hopFallShrink(nail.spot, nail.fallTarget(), animal_.nailFallDuration));
}

bool HairSalon::allNailsClipped() const {
  return std::all_of(nailClipped.begin(), nailClipped.end(), [](int clipped) { return clipped == 1; });
}

void HairSalon::closeNailView() {
  nailCutter->setPosition(kPark100k);
  for (std::size_t k = 0; k < nails.size(); ++k) {
    // The last nail may still be falling when the view closes, so its action is stopped before
    // scale and position are put back for the next visit.
    nails[k]->stopAllActions();
    nails[k]->setScale(designScaleX, designScaleY);
    nails[k]->setPosition(kPark100k10k);
    nailHitBoxes[k]->setPosition(kPark100k10k);
    nailClipped[k] = 0;
  }
  pawZoom->setPosition(kPark100k10k);
  showBigCharacter();
  resetflag();
  productEnabled();
}
