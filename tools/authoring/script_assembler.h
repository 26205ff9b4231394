#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/script_expression.h"
#include "base/bytes.h"
#include "core/script/script_format.h"

namespace hextale {

/// Lays out a compiled script: records, labels and tables. Stories are written with ScriptBuilder;
/// tests come here for the records that it would never make. Texts are UTF-8.
class ScriptAssembler {
 public:
  using Words = std::vector<int32_t>;

  /// Where the next record goes.
  int GetPosition() const { return static_cast<int>(words_.size()); }

  void Emit(ScriptRecordKind kind, uint32_t code, const Words& operands = {});
  void Emit(ScriptControlCode code, const Words& operands = {});
  void Emit(SystemCommandCode code, const Words& operands = {});
  /// Changes the first operand of the record at that position.
  void Patch(int position, int32_t operand);

  /// Names the next position. A label may be used before it is defined.
  void DefineLabel(std::string_view name);
  void EmitJump(std::string_view label);

  // Each of these gives the index in its table.
  int AddMessageText(std::string_view text);  ///< Line ends become CR LF.
  int AddString(std::string_view text);
  int AddSubroutine(std::string_view label);
  int AddSceneHere();

  Words Encode(const ScriptExpr& expression);

  /// The file. A label that was never defined ends the program with a message.
  Bytes Build(ScriptKeys keys = {}) const;

 private:
  int FindLabel(const std::string& name) const;

  Words words_ = Words(kScriptHeaderWords);
  std::map<std::string, int> labels_;
  std::map<int, std::string> jumps_;  ///< The label of the jump record at each position.
  std::vector<std::string> messageTexts_;
  std::vector<std::string> strings_;
  std::vector<std::string> subroutines_;
  Words scenes_;
  Words constants_;
};

}  // namespace hextale
