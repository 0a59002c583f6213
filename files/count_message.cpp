#include "files/count_message.h"

#include "system/translate.h"

namespace kelmo {

QString count_Refusal(CountProblem why) {
  switch (why) {
    case CountProblem::BeyondRows:
      return kelmo::tr(
          "プーリの数が座標入力の行の数を超えています。\r\n"
          "座標入力でプーリの数を入力し、「入力」を押してください。");
    case CountProblem::NoPulleys:
      break;
  }
  return kelmo::tr(
      "プーリの数が正しくありません。\r\n"
      "座標入力でプーリの数を 2以上 10以下にしてください。");
}

}  // namespace kelmo
