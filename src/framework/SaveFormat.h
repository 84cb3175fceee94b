#pragma once

class Json;
class SaveData;

/// The stored form of the save record. The order of its members, and null against "", are part of the format.
namespace SaveFormat {

Json Write(const SaveData& save);
/// Members that are missing or unreadable keep the values that `save` has.
void Read(const Json& stored, SaveData& save);

}  // namespace SaveFormat
