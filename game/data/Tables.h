#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/TextLoader.h"

/// Field access to the eight master-data tables of the "TEXT" folder. Each table's rows are looked
/// up once, on first use, and kept.
class Tables {
 public:
  std::unique_ptr<TextLoader> textLoader;
  const TextRows* mapData = nullptr;
  int32_t mapDataFlg = 0;
  const TextRows* itemData = nullptr;
  int32_t itemDataFlg = 0;
  const TextRows* stationData = nullptr;
  int32_t stationDataFlg = 0;
  const TextRows* animalData = nullptr;
  int32_t animalDataFlg = 0;
  const TextRows* trainPartsData = nullptr;
  int32_t trainPartsDataFlg = 0;
  const TextRows* mokuhyouData = nullptr;
  int32_t mokuhyouDataFlg = 0;
  const TextRows* tsuuchiData = nullptr;
  int32_t tsuuchiDataFlg = 0;
  const TextRows* tutorialData = nullptr;
  int32_t tutorialDataFlg = 0;

  /// Reads the text assets through the asset manager.
  explicit Tables(const engine::AssetManager& assets);

  /// Field dataX of row dataY of each table; an empty text when the table, row or field is absent.
  const std::string& getMapData(int32_t dataY, int32_t dataX);
  const std::string& getItemData(int32_t dataY, int32_t dataX);
  const std::string& getStationData(int32_t dataY, int32_t dataX);
  const std::string& getAnimalData(int32_t dataY, int32_t dataX);
  const std::string& getTrainPartsData(int32_t dataY, int32_t dataX);
  const std::string& getMokuhyouData(int32_t dataY, int32_t dataX);
  const std::string& getTsuuchiData(int32_t dataY, int32_t dataX);
  const std::string& getTutorialData(int32_t dataY, int32_t dataX);

  /// The rows of a text asset; nullptr when there is none.
  const TextRows* rowsOf(const std::string& assetName) const;

 private:
  const std::string& field(const TextRows*& rows, int32_t& flag, const char* asset, int32_t dataY,
                           int32_t dataX);
};
