#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class AnimalList;
class Footer;
class GameScene;
class TutorialPop;
class UILayerController;

/// The board scene's layout, written in code: each builder adds one part of the scene and fills
/// the scene's references to it. Object names are the scene's field names.
struct BoardLayout {
  /// The seabed root `dorvalin`, its floor and water looks, the light and the pickup points.
  static void buildWorld(GameScene& scene, engine::World& world);
  /// The camera rig: the main camera with its brain, four virtual cameras and the view pivot.
  static void buildCameraRig(GameScene& scene, engine::World& world);
  /// Hidden templates under `templates`: rail pieces, square markers, pickups and animals.
  static void buildTemplates(GameScene& scene, engine::GameObject* templates);
  /// The reachable-square mark and the effects of a rail opening and of a pickup.
  static void buildRouteTemplates(GameScene& scene, engine::GameObject* templates);
  /// The square markers' templates.
  static void buildMarkerTemplates(GameScene& scene, engine::GameObject* templates);
  /// The animals' templates and their swim loops.
  static void buildAnimalTemplates(GameScene& scene, engine::GameObject* templates);
  /// Rocks, coral and kelp scattered over the seabed away from the track.
  static void buildScenery(GameScene& scene);
  /// The compass under the header's left end, its needle following the camera's heading.
  static void buildCompass(GameScene& scene);
  /// The seabed's collider and the dice templates (the physics die and the six ticket dice).
  static void buildDice(GameScene& scene, engine::GameObject* templates);
  /// The cannon on the rear car: turret, muzzle and the firing timeline.
  static void buildCannon(GameScene& scene, engine::GameObject* car);
  /// The dice controls, hidden.
  static void buildDiceUI(GameScene& scene, engine::GameObject* parent);
  /// The animal list screen, hidden, with its rows' template.
  static AnimalList* buildAnimalList(GameScene& scene, engine::GameObject* parent);
  /// The animal get and rank-up popups, hidden.
  static void buildAnimalPops(GameScene& scene, engine::GameObject* popLayer);
  /// The dice-ticket popup, hidden.
  static void buildTicketPop(GameScene& scene, engine::GameObject* popLayer);
  /// The question before a dice ticket is used, hidden.
  static void buildTicketKakuninPop(GameScene& scene, engine::GameObject* popLayer);
  /// The construction crew's templates: carpenter, handcart, lumber, surveyor, ceremony penguin, dust.
  static void buildCrewTemplates(GameScene& scene, engine::GameObject* templates);
  /// The tap effects and floating labels of collected hearts and screws.
  static void buildPickupTapTemplates(GameScene& scene, engine::GameObject* templates);
  /// The twenty stations beside their squares.
  static void buildStations(GameScene& scene);
  /// The two cars of the train and the cannon.
  static void buildTrain(GameScene& scene);
  /// The main-UI layer, header, footer, photo overlay, dice controls, lists and tutorial.
  static void buildHud(GameScene& scene, engine::GameObject* uiLayer);
  /// The header bar with its groups, plates, skill bars and tip ticker.
  static void buildHeader(GameScene& scene, engine::GameObject* uiRoot);
  /// The map overlay with its content, badges, bubble, bars and templates, hidden.
  static void buildMap(GameScene& scene, engine::GameObject* uiRoot);
  /// The popups the board opens, hidden, under the popup layer.
  static void buildPops(GameScene& scene, engine::GameObject* popLayer);
  /// The menu, the how-to-play sheet, the play log, the three-dice notice and the ending.
  static void buildMenuPops(GameScene& scene, engine::GameObject* popLayer);
  /// The station list with its recycled rows, hidden (a list screen of the main-UI layer).
  static void buildStationList(GameScene& scene, UILayerController& layer, engine::GameObject* parent);
  /// The goal reward's stage on the seabed (hidden) and its box choice popup.
  static void buildMokuhyouTassei(GameScene& scene, engine::GameObject* popLayer);
  /// The goal list with its nine rows' template, hidden.
  static void buildMokuhyouList(GameScene& scene, UILayerController& layer, engine::GameObject* parent);
  /// The station detail, condition-met, build and extension popups and the completion
  /// presentations, hidden.
  static void buildStationPops(GameScene& scene, engine::GameObject* popLayer);
  /// The sparkle over a finished station, hidden under the seabed root.
  static void buildStarField(GameScene& scene);
  /// The white-out over everything, hidden.
  static void buildWhiteOut(GameScene& scene, engine::GameObject* popLayer);
  /// The completion presentations, hidden, under the popup layer.
  static void buildKanryouEnsyutsus(GameScene& scene, engine::GameObject* popLayer);
  /// The reward square's and the thanksgiving's stages and popups.
  static void buildRewardKansyasaiMas(GameScene& scene, engine::GameObject* popLayer);
  /// The airship, the airship warp's question and the warp square's popup.
  static void buildWarps(GameScene& scene, engine::GameObject* popLayer);
  /// The doors' three popups, the sparkle of an opened door and its points.
  static void buildOjamaPops(GameScene& scene, engine::GameObject* popLayer);
  /// The minigame square's popup.
  static void buildMiniGameMasPop(GameScene& scene, engine::GameObject* popLayer);
  /// The penguin bank's stage and its five popups.
  static void buildPenguinBankMas(GameScene& scene, engine::GameObject* popLayer);
  /// The train-customise popup with its recycled part rows, and the part-attached notice, hidden.
  static void buildPartsPops(GameScene& scene, engine::GameObject* popLayer);
  /// The chance events' popups and their stages on the seabed, hidden.
  static void buildChancePops(GameScene& scene, engine::GameObject* popLayer);
  /// The video-reward offer, its two done popups and the skill-charge offer, hidden.
  static void buildRewardPops(GameScene& scene, engine::GameObject* popLayer);
  /// The idle-income popup and its doubled-amount popup, hidden (above the destination popup).
  static void buildHouchiPops(GameScene& scene, engine::GameObject* popLayer);
  /// The gunpowder-recovery popup with its pump scene and completion panel, hidden.
  static void buildKayakuKaifukuPop(GameScene& scene, engine::GameObject* popLayer);
  /// The item pickup, item description and message popups.
  static void buildItemPops(GameScene& scene, engine::GameObject* popLayer);
  /// The tutorial's text popup, over the other popups, hidden.
  static void buildTutorialPop(GameScene& scene, engine::GameObject* popLayer);
  /// The footer's capsule button with its stock, bubble and tap hint, the prize display and the
  /// flying capsule (hidden), in a group over the footer's right end.
  static void buildFooterGacha(GameScene& scene, Footer& footer, engine::GameObject* footerGroup);
  /// The capsule gacha's explanation popup, hidden.
  static void buildGachaPop(GameScene& scene, engine::GameObject* popLayer);
  /// The next-destination popup with its signboard, penguin and door picture, hidden.
  static void buildMokutekichiPop(GameScene& scene, engine::GameObject* popLayer);
  /// The tutorial's step machines on `group` (hidden) and the penguin its opening closes in on.
  static void buildTutorial(GameScene& scene, engine::GameObject* group);
  /// A hidden tutorial popup under `popLayer` (board or depot).
  static TutorialPop* tutorialPop(engine::GameObject* popLayer);
};
