<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
  <context>
    <name>kelmo</name>
    <message>
      <source>プーリ%1</source>
      <translation>pulley %1</translation>
    </message>
    <message>
      <source>（背面）</source>
      <translation> (back)</translation>
    </message>
    <message>
      <source>%1→%2</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>計算結果が数値の範囲を超えました。&#xd;
座標と半径の値を確かめてください。</source>
      <translation>The result is beyond the range of numbers.&#xd;
Check the coordinates and radii.</translation>
    </message>
    <message>
      <source>ベルト計算の条件に該当しません｡</source>
      <translation>A segment fits no case of the belt calculation (its cross flags).</translation>
    </message>
    <message>
      <source>ピッチには正の数を指定してください。</source>
      <translation>Give the pitch as a positive number.</translation>
    </message>
    <message>
      <source>ファイルを書き込めませんでした。&#xd;
%1&#xd;
フォルダがあるか、書き込みできるかを確認してください。</source>
      <translation>Could not write the file.&#xd;
%1&#xd;
Check that the folder exists and can be written.</translation>
    </message>
    <message>
      <source>%1&#xd;
は前回、書き込みの途中で止まりましたが、その後に変更されたか削除されたため、書き込む前の内容には戻さず、その控えを削除しました。</source>
      <translation>%1&#xd;
was being written when a run stopped, but has been changed or removed since; its content before that write was not put back, and the copy of it has been removed.</translation>
    </message>
    <message>
      <source>%1&#xd;
の書き込む前の内容の控えが壊れているか古い形式のため、使わずに削除しました。ファイルの内容を確かめてください。</source>
      <translation>%1&#xd;
The copy of its content before a write is damaged or of an older kind; it has been removed unused. Check the file's content.</translation>
    </message>
    <message>
      <source>%1&#xd;
は前回、書き込みの途中で止まりましたが、新しい内容は書き終えていました。</source>
      <translation>%1&#xd;
was being written when the last run stopped; its new content had been written whole.</translation>
    </message>
    <message>
      <source>%1&#xd;
は前回、書き込みの途中で止まったため、書き込む前の内容に戻しました。</source>
      <translation>%1&#xd;
was being written when the last run stopped; its content before that write has been put back.</translation>
    </message>
    <message>
      <source>%1&#xd;
は通常のファイルではありません（装置、パイプ、フォルダなど）。&#xd;
別の名前を指定してください。</source>
      <translation>%1&#xd;
is not an ordinary file (a device, a pipe, a folder…).&#xd;
Give another name.</translation>
    </message>
    <message>
      <source>プーリの数が座標入力の行の数を超えています（count %1、行 %2）。count を直してください。</source>
      <translation>The count of pulleys is more than the rows (count %1, rows %2). Correct the count.</translation>
    </message>
    <message>
      <source>プーリの数 %1 が正しくありません。count を 2 以上 10 以下にしてください。</source>
      <translation>The count of pulleys %1 is not right. Make the count 2 to 10.</translation>
    </message>
    <message>
      <source>プーリが1個ではベルトになりません。count を 2 以上にしてください。</source>
      <translation>One pulley makes no belt. Make the count 2 or more.</translation>
    </message>
    <message>
      <source>プーリが1個ではベルトになりません。&#xd;
座標入力でプーリの数を 2以上 にしてください。</source>
      <translation>One pulley makes no belt.&#xd;
In the input window, make the count of pulleys 2 or more.</translation>
    </message>
    <message>
      <source>プーリ%1 の半径が負です。&#xd;
ベルト設計では半径を 0以上 にしてください。</source>
      <translation>The radius of pulley %1 is negative.&#xd;
In the belt design, make the radius 0 or more.</translation>
    </message>
    <message>
      <source>プーリ%1 の半径が負です。半径を 0 以上にしてください。</source>
      <translation>The radius of pulley %1 is negative. Make the radius 0 or more.</translation>
    </message>
    <message>
      <source>ベルトの長さ: %1</source>
      <translation>Belt length: %1</translation>
    </message>
    <message>
      <source>　歯数: %1</source>
      <translation>   Teeth: %1</translation>
    </message>
    <message>
      <source>（整数ではありません）</source>
      <translation> (not a whole number)</translation>
    </message>
    <message>
      <source>かみ合い歯数が %1 未満です（%2: %3）。</source>
      <translation>Fewer than %1 teeth in mesh (%2: %3).</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間はベルトに含めません（区間 %1）。</source>
      <translation>Segments whose cross flag is 2 (grey) are not part of the belt (segments %1).</translation>
    </message>
    <message>
      <source>区間 %1 の直線が%2を通るか、触れています。</source>
      <translation>The straight span of segment %1 runs through or touches %2.</translation>
    </message>
    <message>
      <source>巻き付け角が %1° 未満です（%2: %3°）。</source>
      <translation>A wrap of less than %1° (%2: %3°).</translation>
    </message>
    <message>
      <source>、</source>
      <translation>, </translation>
    </message>
    <message>
      <source>※ 歯数が整数でないプーリがあります。</source>
      <translation>Some pulleys have a tooth count that is not whole.</translation>
    </message>
    <message>
      <source>%1 は巻き付け角か摩擦係数が 0 のため、どの初張力でも滑ります。</source>
      <translation>%1 slips at any installation tension: its wrap or the friction coefficient is 0.</translation>
    </message>
    <message>
      <source>%1 が滑ります。初張力を %2 N 以上にしてください（いまは %3 N）。</source>
      <translation>%1 slips. Raise the installation tension to %2 N or more (now %3 N).</translation>
    </message>
    <message>
      <source>区間 %1 と区間 %2 の直線が交差しています（クロスの区間がオープンの区間を横切ります）。</source>
      <translation>The straight spans of segments %1 and %2 cross (a crossed span runs through an open one).</translation>
    </message>
    <message>
      <source>区間 %1 と区間 %2 の直線が交差しています（クロスの指定がありません）。</source>
      <translation>The straight spans of segments %1 and %2 cross each other (neither is marked crossed).</translation>
    </message>
    <message>
      <source>クロスの区間が %1 個（奇数）です。ベルトが一周でつながりません。</source>
      <translation>%1 segments are crossed (an odd number): the belt does not close on itself.</translation>
    </message>
    <message>
      <source>%1（アイドラ）の巻き付け角が %2° 未満です（%3°）。</source>
      <translation>The wrap of %1 (an idler) is below %2° (%3°).</translation>
    </message>
    <message>
      <source>%1 の歯数 %2 は、このベルトでふつう作られる最小の %3 歯より少なくなっています。</source>
      <translation>%1 has %2 teeth, fewer than the %3 of the smallest pulley usually made for this belt.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s は、どのベルトの速さの限度（およそ %2 m/s）も超えています。回転数か半径を見直してください。</source>
      <translation>A belt speed of %1 m/s is beyond what any belt stands (about %2 m/s). Check the speed or the radii.</translation>
    </message>
    <message>
      <source>区間 %1 の張力が負です（%2 N）。初張力を上げてください。</source>
      <translation>The tension of segment %1 is below zero (%2 N). Raise the installation tension.</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間があるため、ベルトが一周しません。</source>
      <translation>A segment with a grey cross box is left out, so the belt does not go all the way round.</translation>
    </message>
    <message>
      <source>クロスの区間の数が奇数のため、ベルトの向きが一周でそろいません。クロスの指定を直してください。</source>
      <translation>An odd number of segments is crossed, so the belt does not close on itself. Correct the cross flags.</translation>
    </message>
    <message>
      <source>%1 の半径が 0 のため、回転数を求められません。</source>
      <translation>%1 has radius 0, so it has no speed.</translation>
    </message>
    <message>
      <source>駆動プーリを指定してください。</source>
      <translation>Name the driving pulley.</translation>
    </message>
    <message>
      <source>回転数には正の数を指定してください。</source>
      <translation>Give the speed as a positive number.</translation>
    </message>
    <message>
      <source>動力には 0 以上の数を指定してください。</source>
      <translation>Give the power as a number of 0 or more.</translation>
    </message>
    <message>
      <source>初張力には 0 以上の数を指定してください。</source>
      <translation>Give the installation tension as a number of 0 or more.</translation>
    </message>
    <message>
      <source>%1 の動力の割合には 0 以上の数を指定してください。</source>
      <translation>Give %1's share of the power as a number of 0 or more.</translation>
    </message>
    <message>
      <source>駆動プーリ（%1）からは動力を取り出せません。割合を 0 にしてください。</source>
      <translation>No power can be taken off at the driving pulley (%1). Make its share 0.</translation>
    </message>
    <message>
      <source>動力の割合の合計が %1 % です。合計を 100 % にしてください。</source>
      <translation>The shares of the power add up to %1 %. Make them add up to 100 %.</translation>
    </message>
    <message>
      <source>摩擦係数には正の数を指定してください。</source>
      <translation>Give the friction coefficient as a positive number.</translation>
    </message>
    <message>
      <source>溝の角度には 0 より大きく 180 より小さい数を指定してください。</source>
      <translation>Give the groove angle as a number above 0 and below 180.</translation>
    </message>
    <message>
      <source>単位長さ質量には正の数を指定してください。</source>
      <translation>Give the mass per metre as a positive number.</translation>
    </message>
    <message>
      <source>動力 %1 kW</source>
      <translation>a power of %1 kW</translation>
    </message>
    <message>
      <source>初張力 %1 N</source>
      <translation>an installation tension of %1 N</translation>
    </message>
    <message>
      <source>単位長さ質量 %1 kg/m</source>
      <translation>a mass of %1 kg/m</translation>
    </message>
    <message>
      <source>回転数 %1 rpm</source>
      <translation>a speed of %1 rpm</translation>
    </message>
    <message>
      <source>%1 では結果が数値の範囲を超えるため、求められません。この値を見直してください。</source>
      <translation>With %1 the results are beyond the numbers, so they cannot be given. Check that value.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s　有効張力 %2 N</source>
      <translation>Belt speed %1 m/s   Effective pull %2 N</translation>
    </message>
    <message>
      <source>　滑らない最小初張力 %1 N（%2）</source>
      <translation>   Least installation tension without slip %1 N (%2)</translation>
    </message>
    <message>
      <source>市販のベルトの表は代表的な値です。メーカーのカタログで確かめてください。</source>
      <translation>The stock belts are typical values: check them against the maker's catalogue.</translation>
    </message>
    <message>
      <source>ベルトはすでに目標の長さです。プーリは動かしません。</source>
      <translation>The belt already has the target length. The pulley stays where it is.</translation>
    </message>
    <message>
      <source>注意: 座標の桁が足りないため、長さは目標と最後の桁で違います。</source>
      <translation>Note: the coordinates have too few digits; the length differs from the target in the last digit.</translation>
    </message>
    <message>
      <source>%1に触れる</source>
      <translation>touches %1</translation>
    </message>
    <message>
      <source>%1からベルトが離れる</source>
      <translation>the belt leaves %1</translation>
    </message>
    <message>
      <source>ベルトの区間が%1に触れる</source>
      <translation>a span of the belt meets %1</translation>
    </message>
    <message>
      <source>届く長さは %1 以上です。</source>
      <translation>The lengths reached are %1 or more.</translation>
    </message>
    <message>
      <source>届く長さは %1 から %2 までです。</source>
      <translation>The lengths reached are %1 to %2.</translation>
    </message>
    <message>
      <source>目標の長さ %1 はこの方向では届きません。%2</source>
      <translation>The target length %1 cannot be reached in this direction. %2</translation>
    </message>
    <message>
      <source>目標の長さ %1 は調整範囲の端（%2）より先でしか届かないため、合わせられません。%3</source>
      <translation>The target length %1 is reached only beyond the end of the adjustment range (%2), so it cannot be fitted. %3</translation>
    </message>
    <message>
      <source>調整範囲の中に目標の長さ %1 とちょうど合う位置がありません。方向を変えてください。%2</source>
      <translation>No position within the adjustment range gives exactly the target length %1. Choose another direction. %2</translation>
    </message>
    <message>
      <source>座標の値が大きすぎて、目標の長さになる座標を数値の桁で表せません。配置全体を原点の近くに移してください。</source>
      <translation>The coordinates are so large that no coordinate a number can hold gives the target length. Move the whole layout nearer the origin.</translation>
    </message>
    <message>
      <source>プーリが接触しているか、含まれています。配置を直してから求めてください。</source>
      <translation>Pulleys touch or lie inside one another. Correct the layout first.</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間があるため、長さを合わせられません。</source>
      <translation>A segment has the cross flag 2 (grey): the length cannot be fitted.</translation>
    </message>
    <message>
      <source>方向と目標には有限の数を指定してください。</source>
      <translation>Give the direction and the target as finite numbers.</translation>
    </message>
    <message>
      <source>円%1 は 円%2 に含まれています。</source>
      <translation>Pulley %1 lies inside pulley %2.</translation>
    </message>
    <message>
      <source>円%1 と 円%2 は接触しています。</source>
      <translation>Pulleys %1 and %2 touch.</translation>
    </message>
    <message>
      <source>プーリの数が座標入力の行の数を超えています。&#xd;
座標入力でプーリの数を入力し、「入力」を押してください。</source>
      <translation>The count of pulleys is more than the rows.&#xd;
In the input window, enter the count and press "Set".</translation>
    </message>
    <message>
      <source>プーリの数が正しくありません。&#xd;
座標入力でプーリの数を 2以上 10以下にしてください。</source>
      <translation>The count of pulleys is not right.&#xd;
In the input window, make the count 2 to 10.</translation>
    </message>
    <message>
      <source>注意: </source>
      <translation>warning: </translation>
    </message>
    <message>
      <source>図を描く部品 %1 が見つからないか、図を描けませんでした。</source>
      <translation>The picture module %1 is missing, or the picture could not be drawn.</translation>
    </message>
    <message>
      <source>%1「%2」は数値ではありません（計算では %3 と読みます）。</source>
      <translation>%1 "%2" is not a number (the calculation reads %3).</translation>
    </message>
    <message>
      <source>プーリ%1 の cross が %2 です。0（オープン）か 1（クロス）にしてください。</source>
      <translation>Pulley %1 has cross %2. Make it 0 (open) or 1 (crossed).</translation>
    </message>
    <message>
      <source>初張力は、ベルトの選定の初張力 %1 N（なじみ後、全本数）を使います。</source>
      <translation>The installation tension is the sizing's installation tension, %1 N (run in, all the belts).</translation>
    </message>
    <message>
      <source>注意: --groove は V ベルトにだけ使います。この指定は使いません。</source>
      <translation>Note: --groove applies to V belts only; it is ignored.</translation>
    </message>
    <message>
      <source>注意: --mu は歯付きベルトには使いません。この指定は使いません。</source>
      <translation>Note: --mu does not apply to a timing belt; it is ignored.</translation>
    </message>
    <message>
      <source>知らないベルトの種類です: %1（%2）</source>
      <translation>Unknown belt profile: %1 (%2)</translation>
    </message>
    <message>
      <source>--profile NAME でベルトの種類を指定してください。</source>
      <translation>Name the belt profile with --profile NAME.</translation>
    </message>
    <message>
      <source>--direction には数を指定してください。</source>
      <translation>--direction takes a number.</translation>
    </message>
    <message>
      <source>--pulley には --direction か --pivot のどちらか一つを添えてください。</source>
      <translation>--pulley needs one of --direction and --pivot with it.</translation>
    </message>
    <message>
      <source>--direction と --pivot には --pulley N が要ります。</source>
      <translation>--direction and --pivot need --pulley N.</translation>
    </message>
    <message>
      <source>名前,大きさ[,ピッチ] にしてください。大きさは歯付きベルトでは歯数（整数）、V ベルトでは有効周長 mm。引用符は使えません</source>
      <translation>write NAME,SIZE[,PITCH]; the size is a whole tooth count for a timing belt, the datum length in mm for a V belt; no quotes</translation>
    </message>
    <message>
      <source>通常のファイルではありません。装置、パイプ、フォルダなどは読みません</source>
      <translation>not an ordinary file; devices, pipes and folders are not read</translation>
    </message>
    <message>
      <source>--min-idler-wrap には 0 から 360 までの数を指定してください。</source>
      <translation>--min-idler-wrap takes a number from 0 to 360.</translation>
    </message>
    <message>
      <source>--smooth にはプーリの番号（1 から %1 まで）を , で区切って指定してください。</source>
      <translation>Give --smooth pulley numbers (1 to %1) separated by commas.</translation>
    </message>
    <message>
      <source>標準入力</source>
      <translation>standard input</translation>
    </message>
    <message>
      <source>配置ファイル（.kelmo）ですが、JSON ではありません。</source>
      <translation>It is named as a layout file (.kelmo) but is not JSON.</translation>
    </message>
    <message>
      <source>（--help で使い方を表示します）</source>
      <translation> (--help shows the usage)</translation>
    </message>
    <message>
      <source>--help と --version は一括処理では使えません。</source>
      <translation>--help and --version are not for a batch.</translation>
    </message>
    <message>
      <source>コマンドを指定してください（--help で使い方を表示します）。</source>
      <translation>Give a command (--help shows the usage).</translation>
    </message>
    <message>
      <source>知らないコマンドです: %1（--help で使い方を表示します）。</source>
      <translation>Unknown command: %1 (--help shows the usage).</translation>
    </message>
    <message>
      <source>%1 に渡すものの数が違います（--help で使い方を表示します）。</source>
      <translation>%1 takes another number of arguments (--help shows the usage).</translation>
    </message>
    <message>
      <source>--%1 は %2 では使えません。</source>
      <translation>--%1 is not an option of %2.</translation>
    </message>
    <message>
      <source>%1 行目は {"args": [...]} の JSON ではありません。</source>
      <translation>Line %1 is no JSON {"args": [...]}.</translation>
    </message>
    <message>
      <source>%1 行目の「args」には文字列だけを並べてください。</source>
      <translation>The "args" of line %1 must hold strings only.</translation>
    </message>
    <message>
      <source>%1 行目には「layout」か「csv」のどちらか一つだけを書いてください。</source>
      <translation>Line %1 gives both "layout" and "csv": give only one of them.</translation>
    </message>
    <message>
      <source>%1 行目の「layout」はレイアウトの JSON オブジェクトにしてください。</source>
      <translation>The "layout" of line %1 must be a layout as a JSON object.</translation>
    </message>
    <message>
      <source>%1 行目の「csv」は表の文字列にしてください。</source>
      <translation>The "csv" of line %1 must be the table as a string.</translation>
    </message>
    <message>
      <source>%1 行目が長すぎます（%2 バイトまで）。</source>
      <translation>Line %1 is too long (at most %2 bytes).</translation>
    </message>
    <message>
      <source>一括処理のスレッドを始められませんでした（%1）。</source>
      <translation>The batch could not start its threads (%1).</translation>
    </message>
    <message>
      <source>一括処理の入力を読めなくなりました。（%1）</source>
      <translation>The batch's input could no longer be read (%1).</translation>
    </message>
    <message>
      <source>ファイルが大きすぎます（%1 バイトまで）。</source>
      <translation>The file is too large (%1 bytes at most).</translation>
    </message>
    <message>
      <source>がないか、文字列（"…"）ではありません</source>
      <translation>is missing or not a string ("…")</translation>
    </message>
    <message>
      <source>が長すぎます（%1 文字まで）</source>
      <translation>is too long (%1 characters at most)</translation>
    </message>
    <message>
      <source>に改行などの制御文字があります</source>
      <translation>holds a line break or another control character</translation>
    </message>
    <message>
      <source>が true か false ではありません</source>
      <translation>is not true or false</translation>
    </message>
    <message>
      <source>が %1 個までの文字列の並び（[…]）ではありません</source>
      <translation>is not a list ([…]) of at most %1 texts</translation>
    </message>
    <message>
      <source>がないか、%1 から %2 までの整数ではありません</source>
      <translation>is missing or not a whole number from %1 to %2</translation>
    </message>
    <message>
      <source>%1「%2」%3。</source>
      <translation>%1"%2" %3.</translation>
    </message>
    <message>
      <source>design の「smooth」は 1 から %1 までのプーリの番号の並び（[2, 4] など、重複なし）にしてください。</source>
      <translation>Make "smooth" in design a list of pulley numbers from 1 to %1 (such as [2, 4], each once).</translation>
    </message>
    <message>
      <source>design の「drive」がオブジェクト（{…}）ではありません。</source>
      <translation>design's "drive" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の drive の</source>
      <translation>design's drive's </translation>
    </message>
    <message>
      <source>design の drive の「kind」は "flat"、"v"、"timing" のどれかにしてください。</source>
      <translation>design's drive's "kind" must be "flat", "v" or "timing".</translation>
    </message>
    <message>
      <source>design の</source>
      <translation>design: </translation>
    </message>
    <message>
      <source>design の「beltType」"%1" は知らないベルトの種類です。</source>
      <translation>design: "beltType" "%1" is no belt type known.</translation>
    </message>
    <message>
      <source>design の「target」は "length" か "teeth" にしてください。</source>
      <translation>design: "target" must be "length" or "teeth".</translation>
    </message>
    <message>
      <source>design の「sizing」がオブジェクト（{…}）ではありません。</source>
      <translation>The design's "sizing" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の sizing の</source>
      <translation>The design's sizing field </translation>
    </message>
    <message>
      <source>design の「open」がオブジェクト（{…}）ではありません。</source>
      <translation>The design's "open" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の open の</source>
      <translation>The design's open field</translation>
    </message>
    <message>
      <source>JSON として読めません（%1 バイト目）。</source>
      <translation>Not readable as JSON (at byte %1).</translation>
    </message>
    <message>
      <source>Kelmo の配置ファイルではありません（「format」が "%1" ではありません）。</source>
      <translation>Not a Kelmo layout file ("format" is not "%1").</translation>
    </message>
    <message>
      <source>版 %1 の配置ファイルです。この Kelmo が読めるのは版 %2 です。</source>
      <translation>A layout file of version %1; this Kelmo reads version %2.</translation>
    </message>
    <message>
      <source>（なし）</source>
      <translation>(none)</translation>
    </message>
    <message>
      <source>「rows」がないか、配列（[…]）ではありません。</source>
      <translation>"rows" is missing or not an array ([…]).</translation>
    </message>
    <message>
      <source>行が %1 個あります。%2 個から %3 個にしてください。</source>
      <translation>There are %1 rows; give %2 to %3.</translation>
    </message>
    <message>
      <source>%1 行目の</source>
      <translation>row %1: </translation>
    </message>
    <message>
      <source>値がオブジェクト（{…}）ではありません。</source>
      <translation>the value is not an object ({…}).</translation>
    </message>
    <message>
      <source>「design」がオブジェクト（{…}）ではありません。</source>
      <translation>"design" is not an object ({…}).</translation>
    </message>
    <message>
      <source>CSV の %1 行目</source>
      <translation>CSV line %1</translation>
    </message>
    <message>
      <source>の値が %1 個あります。X, Y, 半径[, クロス] の 3 個か 4 個にしてください。</source>
      <translation> has %1 values; give 3 or 4: X, Y, radius[, cross].</translation>
    </message>
    <message>
      <source>半径</source>
      <translation>radius</translation>
    </message>
    <message>
      <source>の X, Y, 半径に数値でないものがあります。</source>
      <translation>: X, Y or the radius is not a number.</translation>
    </message>
    <message>
      <source>%1 が「%2」です。</source>
      <translation> %1 is "%2".</translation>
    </message>
    <message>
      <source>の値が長すぎます。</source>
      <translation>: a value is too long.</translation>
    </message>
    <message>
      <source>のクロスは 0、1、2 のどれかにしてください。</source>
      <translation>: the cross flag must be 0, 1 or 2.</translation>
    </message>
    <message>
      <source>CSV のプーリが %1 個を超えています。</source>
      <translation>The CSV holds more than %1 pulleys.</translation>
    </message>
    <message>
      <source>CSV のプーリが %1 個です。%2 個以上にしてください。</source>
      <translation>The CSV holds %1 pulleys; give %2 or more.</translation>
    </message>
    <message>
      <source>UTF-16 のファイルです。UTF-8 か Shift-JIS で保存してから開いてください。</source>
      <translation>The file is UTF-16. Save it as UTF-8 or Shift-JIS first.</translation>
    </message>
    <message>
      <source>ファイルが空です。</source>
      <translation>The file is empty.</translation>
    </message>
    <message>
      <source>通常のファイルではありません（装置、パイプ、フォルダなど）。</source>
      <translation>Not an ordinary file (a device, a pipe, a folder…).</translation>
    </message>
    <message>
      <source>ファイルを読めません。</source>
      <translation>Cannot read the file.</translation>
    </message>
    <message>
      <source>ファイルを開けません。</source>
      <translation>Cannot open the file.</translation>
    </message>
    <message>
      <source>配置ファイルを読めません。&#xd;
%1&#xd;
%2</source>
      <translation>Cannot read the layout file.&#xd;
%1&#xd;
%2</translation>
    </message>
    <message>
      <source>プーリ%1 の %2</source>
      <translation>pulley %1, %2</translation>
    </message>
    <message>
      <source>次の値は数値の範囲を超えているため、CADで読めるDXFファイルにできません。&#xd;
%1&#xd;
値を直してから出力してください。</source>
      <translation>These values are beyond the range of numbers, so no DXF file that CAD programs read can hold them.&#xd;
%1&#xd;
Correct them first.</translation>
    </message>
    <message>
      <source>DXFファイルを出力しました。&#xd;
%1&#xd;
次の値はCADで読める数値ではないため、計算に使う値に直して書きました。&#xd;
%2</source>
      <translation>The DXF file was written.&#xd;
%1&#xd;
These values are no numbers a CAD program reads, so they were written as the calculation uses them.&#xd;
%2</translation>
    </message>
    <message>
      <source>DXFファイルを出力しました。&#xd;
%1&#xd;
この名前には設定ファイルに保存できない文字があるため、次に起動したときには記憶されていません。</source>
      <translation>The DXF file was written.&#xd;
%1&#xd;
The name has characters the settings file cannot keep, so it is not remembered at the next start.</translation>
    </message>
    <message>
      <source>DXFファイルの名前が空です。&#xd;
ファイルの名前を入力してください。</source>
      <translation>The DXF file name is empty.&#xd;
Enter a file name.</translation>
    </message>
    <message>
      <source>DXFファイルの名前に改行が含まれています。&#xd;
改行のない名前を指定してください。</source>
      <translation>The DXF file name has a line break in it.&#xd;
Give a name without line breaks.</translation>
    </message>
    <message>
      <source>DXFファイルの名前が通常のファイルではありません（装置、パイプ、フォルダなど）。&#xd;
%1&#xd;
別の名前を指定してください。</source>
      <translation>The DXF file name is not an ordinary file (a device, a pipe, a folder...).&#xd;
%1&#xd;
Give another name.</translation>
    </message>
    <message>
      <source>DXFファイルを書き込めませんでした。&#xd;
%1&#xd;
フォルダがあるか、書き込みできるかを確認してください。</source>
      <translation>Could not write the DXF file.&#xd;
%1&#xd;
Check that the folder exists and can be written.</translation>
    </message>
    <message>
      <source>%1 は通常のファイルではないため読みません（装置、パイプ、フォルダなど）。</source>
      <translation>%1 is not an ordinary file (a device, a pipe, a folder...): not read.</translation>
    </message>
    <message>
      <source>%1 を読めません。</source>
      <translation>Cannot read %1.</translation>
    </message>
    <message>
      <source>%1 は %2 バイトを超えるため、そこから先は読みません。</source>
      <translation>%1 is longer than %2 bytes: the rest is not read.</translation>
    </message>
    <message>
      <source>%1 の %2 行目を読めません（%3）。</source>
      <translation>Cannot read line %2 of %1 (%3).</translation>
    </message>
    <message>
      <source>%1 の %2 行目と、ほかの %3 行を読めません（%4）。</source>
      <translation>Cannot read lines %2 of %1, nor %3 more lines (%4).</translation>
    </message>
    <message>
      <source>断面・定格・許容張力は代表値です。メーカーのカタログで確かめてください（メーカーの定格が優先します）。</source>
      <translation>The sections, ratings and allowable tensions are typical values: check them against the maker's catalogue (the maker's ratings rule).</translation>
    </message>
    <message>
      <source>リブ数 %1（必要 %2、1 リブあたり %3 kW%4）</source>
      <translation>%1 ribs (%2 needed, %3 kW a rib%4)</translation>
    </message>
    <message>
      <source>・推定値</source>
      <translation>, an estimate</translation>
    </message>
    <message>
      <source>必要本数 %1 本（1 本あたり %2 kW）</source>
      <translation>%1 belts needed (%2 kW a belt)</translation>
    </message>
    <message>
      <source>幅 %1 mm（必要 %2 mm）</source>
      <translation>width %1 mm (%2 mm needed)</translation>
    </message>
    <message>
      <source>V リブドベルトの定格は推定値です（メーカーの定格表より低く見積もっています）。</source>
      <translation>The V-ribbed sections' ratings are estimates (set below the makers' rating tables).</translation>
    </message>
    <message>
      <source>ベルトの断面・歯形・材質を指定してください（SPZ、HTD 5M、polyamide など）。</source>
      <translation>Give the belt's section, profile or material (SPZ, HTD 5M, polyamide...).</translation>
    </message>
    <message>
      <source>使用係数には 0.5 から 3 までの数を指定してください。</source>
      <translation>Give the service factor as a number from 0.5 to 3.</translation>
    </message>
    <message>
      <source>負荷の種類は light、medium、heavy、very-heavy のどれかにしてください（高トルクの原動機は /high を付けます）。</source>
      <translation>The duty is light, medium, heavy or very-heavy (add /high for a high-torque driver).</translation>
    </message>
    <message>
      <source>1 日の運転時間には 0 から 24 までの数を指定してください。</source>
      <translation>Give the hours a day as a number from 0 to 24.</translation>
    </message>
    <message>
      <source>ベルト幅には正の数を指定してください。</source>
      <translation>Give the belt width as a positive number.</translation>
    </message>
    <message>
      <source>ベルトの本数には 1 から 100 までの整数を指定してください。</source>
      <translation>Give the number of belts as a whole number from 1 to 100.</translation>
    </message>
    <message>
      <source>たわみを測る区間には 1 以上の整数を指定してください。</source>
      <translation>Give the span for the deflection as a whole number from 1.</translation>
    </message>
    <message>
      <source>「%1」という断面・歯形・材質は知りません。</source>
      <translation>No section, profile or material is named "%1".</translation>
    </message>
    <message>
      <source>動力が 0 です。伝える動力を指定してください。</source>
      <translation>The power is 0: give the power to transmit.</translation>
    </message>
    <message>
      <source>%1 では、ベルト速度 %2 m/s のこのベルトは動力を伝えられません。回転数を下げるか、プーリを小さくするか、別の断面・歯形にしてください。</source>
      <translation>At %1 this belt carries no power at a belt speed of %2 m/s: lower the speed, make the pulleys smaller or choose another section or profile.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s のこのベルトは動力を伝えられません。回転数を下げるか、プーリを小さくするか、別の断面・歯形にしてください。</source>
      <translation>This belt carries no power at a belt speed of %1 m/s: lower the speed, make the pulleys smaller or choose another section or profile.</translation>
    </message>
    <message>
      <source>ベルトが %1 本要ります。この本数では選定できません。動力を確かめ、大きい断面か大きいプーリにしてください。</source>
      <translation>The drive needs %1 belts, beyond any that is sized: check the power, and choose a larger section or larger pulleys.</translation>
    </message>
    <message>
      <source>必要な幅 %1 mm は、標準の最大幅の 10 倍を超えます。この幅では選定できません。動力を確かめ、大きい歯形・材質か大きいプーリにしてください。</source>
      <translation>The width needed, %1 mm, is more than 10 times the widest stock width, beyond any that is sized: check the power, and choose a larger profile or material or larger pulleys.</translation>
    </message>
    <message>
      <source>Vベルトは本数で選びます。幅ではなく本数を指定してください。</source>
      <translation>V belts are sized by their number: give the number of belts, not a width.</translation>
    </message>
    <message>
      <source>歯付きベルトと平ベルトは幅で選びます。本数ではなく幅を指定してください。</source>
      <translation>Timing and flat belts are sized by their width: give a width, not a number of belts.</translation>
    </message>
    <message>
      <source>%1 の呼び径 %2 mm は、この断面の最小 %3 mm より小さくなっています。</source>
      <translation>%1's datum diameter %2 mm is below the section's least %3 mm.</translation>
    </message>
    <message>
      <source>%1 の歯数 %2 は、この歯形の最小 %3 歯より少なくなっています。</source>
      <translation>%1 has %2 teeth, fewer than the profile's least %3.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s が、この断面の上限 %2 m/s を超えています。</source>
      <translation>The belt speed %1 m/s is above the section's limit of %2 m/s.</translation>
    </message>
    <message>
      <source>ベルトが %1 本要ります（%2 本まで）。プーリを大きくしてください。</source>
      <translation>%1 belts are needed (at most %2): make the pulleys larger.</translation>
    </message>
    <message>
      <source>ベルトが %1 本要ります（%2 本まで）。一つ上の断面 %3 にしてください。</source>
      <translation>%1 belts are needed (at most %2): take the next section, %3.</translation>
    </message>
    <message>
      <source>%1 では、この速度と大きさのベルトは動力を伝えられません。</source>
      <translation>At %1 the belt carries no power at this speed and size.</translation>
    </message>
    <message>
      <source>選んだ本数・幅 %1 は、必要な %2 に足りません。</source>
      <translation>The belts or width chosen, %1, fall short of the %2 needed.</translation>
    </message>
    <message>
      <source>必要な幅 %1 mm は、標準の最大幅 %2 mm を超えています。</source>
      <translation>The width needed, %1 mm, is above the widest standard width, %2 mm.</translation>
    </message>
    <message>
      <source>%1 の外径 %2 mm は、背面の平プーリの最小 %3 mm より小さくなっています。</source>
      <translation>%1's outside diameter %2 mm is below the least %3 mm of a flat pulley on the belt's back.</translation>
    </message>
    <message>
      <source>%1 は歯も溝もない面で動力を伝えます。その分は定格を確かめていません。</source>
      <translation>%1 takes power on a face with neither teeth nor groove; no rating covers that part.</translation>
    </message>
    <message>
      <source>張り側の張力 %1 N が、許容張力 %2 N を超えています。</source>
      <translation>The tight side's tension %1 N is above the allowable %2 N.</translation>
    </message>
    <message>
      <source>比と軸間距離に合い、その動力と回転数を伝えられるプーリの組がありません。</source>
      <translation>No pulley pair fits the ratio and the centre distance and carries the power at the speed.</translation>
    </message>
    <message>
      <source>比と軸間距離に合うプーリの組がありません。</source>
      <translation>No pulley pair fits the ratio and the centre distance.</translation>
    </message>
    <message>
      <source>設計動力 %1 kW（使用係数 %2%3）</source>
      <translation>Design power %1 kW (service factor %2%3)</translation>
    </message>
    <message>
      <source>--belt-count と --belts は一緒に使えません。--belt-count にしてください。</source>
      <translation>--belt-count and --belts cannot go together: use --belt-count.</translation>
    </message>
    <message>
      <source>--belts N（ベルトの本数）は --belt-count N になりました。--belts は次の版から標準ベルトのファイルだけを指します。</source>
      <translation>--belts N (the number of belts) is now --belt-count N; from the next release --belts names only a file of stock belts.</translation>
    </message>
    <message>
      <source>--ratio には正の数（駆動側の回転数 ÷ 従動側の回転数）を指定してください。</source>
      <translation>Give --ratio as a positive number (driver rpm / driven rpm).</translation>
    </message>
    <message>
      <source>--distance には正の数（おおよその軸間距離 mm）を指定してください。</source>
      <translation>Give --distance as a positive number (the approximate centre distance in mm).</translation>
    </message>
    <message>
      <source>--clearance には 0 以上の数（プーリの間の最小のすきま mm）を指定してください。</source>
      <translation>Give --clearance as a number of 0 or more (the least room between the pulleys, in mm).</translation>
    </message>
    <message>
      <source>使用係数の指定は、--rpm と --power で組を選定するときだけ使います。</source>
      <translation>The service factor's options apply only when the pairs are sized with --rpm and --power.</translation>
    </message>
    <message>
      <source>組を選定するには --rpm と --power に正の数を指定してください。</source>
      <translation>To size the pairs give --rpm and --power, both as positive numbers.</translation>
    </message>
    <message>
      <source>pair には --ratio R --distance C --profile NAME を指定してください。</source>
      <translation>pair needs --ratio R --distance C --profile NAME.</translation>
    </message>
    <message>
      <source>軸間距離は --distance C で一度だけ指定してください。</source>
      <translation>Give the centre distance once, as --distance C.</translation>
    </message>
    <message>
      <source>pair の --center C は --distance C になりました。</source>
      <translation>pair's --center C is now --distance C.</translation>
    </message>
    <message>
      <source>「%1」の標準ベルトとプーリの大きさがありません。</source>
      <translation>There are no stock belts and pulley sizes for "%1".</translation>
    </message>
    <message>
      <source>v、sync、flat、ribbed のどれかで始め、数を順に並べてください</source>
      <translation>start it with v, sync, flat or ribbed, then the numbers in order</translation>
    </message>
    <message>
      <source>標準出力が閉じています</source>
      <translation>standard output is closed</translation>
    </message>
    <message>
      <source>--pulley は 1 から %1 までにしてください。</source>
      <translation>--pulley must be 1 to %1.</translation>
    </message>
    <message>
      <source>--pulley N で動かすプーリを指定してください。</source>
      <translation>Name the pulley to move with --pulley N.</translation>
    </message>
    <message>
      <source>--teeth には 1 から %1 までの整数を指定してください。</source>
      <translation>Give --teeth as a whole number from 1 to %1.</translation>
    </message>
    <message>
      <source>--driver は 1 から %1 までにしてください。</source>
      <translation>--driver must be from 1 to %1.</translation>
    </message>
    <message>
      <source>--pitch には数を指定してください。</source>
      <translation>Give --pitch as a number.</translation>
    </message>
    <message>
      <source>%1 には歯付きベルトのピッチが要ります（配置ファイルのベルトの種類か --pitch）。</source>
      <translation>%1 needs a timing belt's pitch (the layout file's belt type or --pitch).</translation>
    </message>
    <message>
      <source>--service-factor と --duty・--hours は一緒に使えません。使用係数を直接指定するか、負荷と運転時間で表から選ぶか、どちらかにしてください。</source>
      <translation>--service-factor cannot go with --duty or --hours: give the service factor, or the duty and hours to take it from the table, not both.</translation>
    </message>
    <message>
      <source>--%1 のファイル %2 がありません。</source>
      <translation>The --%1 file %2 does not exist.</translation>
    </message>
    <message>
      <source>--pivot は X,Y の形の 2 つの数で指定してください。</source>
      <translation>--pivot takes two numbers as X,Y.</translation>
    </message>
    <message>
      <source>--length か --teeth のどちらか一つを指定してください。</source>
      <translation>Give one of --length and --teeth.</translation>
    </message>
    <message>
      <source>--cw と --ccw は一緒に使えません。</source>
      <translation>--cw and --ccw cannot be used together.</translation>
    </message>
    <message>
      <source>--kind は flat、v、timing のどれかにしてください。</source>
      <translation>--kind must be flat, v or timing.</translation>
    </message>
    <message>
      <source>--share は N:割合 の形（N は 1 から %1 まで）で指定してください。</source>
      <translation>--share takes N:PERCENT (N from 1 to %1).</translation>
    </message>
    <message>
      <source>--share でプーリ%1 の割合が二度指定されています。一度にしてください。</source>
      <translation>--share gives the share of pulley %1 twice. Give it once.</translation>
    </message>
    <message>
      <source>--driver N で駆動プーリを指定してください。</source>
      <translation>Name the driving pulley with --driver N.</translation>
    </message>
    <message>
      <source>--direction、--pivot、--center のどれか一つを指定してください。</source>
      <translation>Give one of --direction, --pivot and --center.</translation>
    </message>
    <message>
      <source>--direction、--length、--pitch には数を指定してください。</source>
      <translation>Give --direction, --length and --pitch as numbers.</translation>
    </message>
    <message>
      <source>--center は 2 個のプーリの配置にだけ使えます。</source>
      <translation>--center works only on a layout of two pulleys.</translation>
    </message>
    <message>
      <source>支点が動かすプーリの中心と同じです。別の点を指定してください。</source>
      <translation>The pivot is the centre of the pulley to move. Give another point.</translation>
    </message>
    <message>
      <source>--json と --write - は一緒に使えません。どちらか一方にしてください。</source>
      <translation>--json and --write - cannot go together. Choose one of them.</translation>
    </message>
    <message>
      <source>ピッチ %1 では歯数が数値の範囲を超えます。</source>
      <translation>At a pitch of %1 the tooth count is beyond the range of numbers.</translation>
    </message>
    <message>
      <source>この歯数ではプーリが接触するか、含まれます。</source>
      <translation>With this tooth count pulleys touch or lie inside each other.</translation>
    </message>
    <message>
      <source>--pulley N でプーリを指定してください。</source>
      <translation>Name the pulley with --pulley N.</translation>
    </message>
    <message>
      <source> はCADで読める数値ではないため、計算に使う値に直して書きました。</source>
      <translation> is no number a CAD program reads; written as the value the calculation uses.</translation>
    </message>
    <message>
      <source>配置を作れませんでした。</source>
      <translation>No layout could be made.</translation>
    </message>
    <message>
      <source>プーリの数は %1 から %2 までにしてください。</source>
      <translation>The count of pulleys must be %1 to %2.</translation>
    </message>
    <message>
      <source>--seed には 0 以上の整数を指定してください。</source>
      <translation>Give --seed as a whole number of 0 or more.</translation>
    </message>
    <message>
      <source>--order には hull か file を指定してください。</source>
      <translation>Give --order hull or file.</translation>
    </message>
    <message>
      <source>%1 が見つかりません。ファイルの名前を確かめてください。</source>
      <translation>%1 is not there. Check the file's name.</translation>
    </message>
    <message>
      <source>%1 を読めません。読み取りできるかを確かめてください。</source>
      <translation>Cannot read %1. Check that it can be read.</translation>
    </message>
    <message>
      <source>%1 は %2 MB を超えるため読みません。図面をプーリの円だけにしてください。</source>
      <translation>%1 is larger than %2 MB and is not read. Keep only the pulleys' circles in the drawing.</translation>
    </message>
    <message>
      <source>%1 はバイナリ形式の DXF です。CAD でテキスト（ASCII）形式の DXF に保存し直してください。</source>
      <translation>%1 is a binary DXF. Save it again as a text (ASCII) DXF in the CAD program.</translation>
    </message>
    <message>
      <source>%1 は DXF ファイルではありません。</source>
      <translation>%1 is not a DXF file.</translation>
    </message>
    <message>
      <source>%1 は途中で切れています（最後の EOF がありません）。CAD で保存し直してください。</source>
      <translation>%1 is cut short (the closing EOF is missing). Save it again in the CAD program.</translation>
    </message>
    <message>
      <source>（すべてのレイヤ）</source>
      <translation>(every layer)</translation>
    </message>
    <message>
      <source>レイヤ %1 に円がありません。円のあるレイヤ: %2</source>
      <translation>Layer %1 holds no circle. Layers with circles: %2</translation>
    </message>
    <message>
      <source>なし</source>
      <translation>none</translation>
    </message>
    <message>
      <source>%1 の円が %2 個です。プーリには 2 個以上の円が要ります。</source>
      <translation>%1 holds %2 circles. Pulleys need 2 circles or more.</translation>
    </message>
    <message>
      <source>%1 の円が %2 個あります。プーリは 10 個までです。レイヤを選ぶか、図面の円を減らしてください。</source>
      <translation>%1 holds %2 circles. There can be at most 10 pulleys. Choose a layer or remove circles from the drawing.</translation>
    </message>
    <message>
      <source>円%1 の半径か座標が正しい数ではありません（半径 0、NaN など）。CAD で円を描き直してください。</source>
      <translation>Circle %1 has a radius or a coordinate that is no proper number (a radius of 0, NaN). Draw the circle again in the CAD program.</translation>
    </message>
    <message>
      <source>円%1 と 円%2 は同じ円が重ねて描かれています。片方を消してください。</source>
      <translation>Circles %1 and %2 are the same circle drawn twice. Delete one of them.</translation>
    </message>
    <message>
      <source>図面の単位（$INSUNITS %1）がわからないため、mm として読みました。</source>
      <translation>The drawing's unit ($INSUNITS %1) is not known; it was read as mm.</translation>
    </message>
    <message>
      <source>縦横の倍率が違うブロックの円 %1 個は楕円になるため読みませんでした。</source>
      <translation>%1 circles in blocks scaled unevenly become ellipses and were not read.</translation>
    </message>
    <message>
      <source>図面の平面にない円 %1 個は読みませんでした。</source>
      <translation>%1 circles not in the drawing's plane were not read.</translation>
    </message>
    <message>
      <source>定義のないブロックの挿入 %1 個は読みませんでした。</source>
      <translation>%1 inserts of blocks the file does not define were not read.</translation>
    </message>
    <message>
      <source>入れ子が深すぎるブロックの挿入 %1 個は読みませんでした。</source>
      <translation>%1 inserts of blocks nested too deep were not read.</translation>
    </message>
    <message>
      <source>円が多すぎるため、%1 個は読みませんでした。</source>
      <translation>There are too many circles; %1 were not read.</translation>
    </message>
    <message>
      <source>最も短いベルト</source>
      <translation>the shortest belt</translation>
    </message>
    <message>
      <source>最も長いベルト</source>
      <translation>the longest belt</translation>
    </message>
    <message>
      <source>呼び長さのベルト</source>
      <translation>the belt of the nominal length</translation>
    </message>
    <message>
      <source>テンショナのプーリが駆動プーリです。従動かアイドラのプーリを選んでください。</source>
      <translation>The tensioner's pulley is the driver. Choose a driven pulley or an idler.</translation>
    </message>
    <message>
      <source>支点がテンショナのプーリの内側にあります。プーリの外に支点を置いてください。</source>
      <translation>The pivot lies within the tensioner's pulley. Put the pivot outside the pulley.</translation>
    </message>
    <message>
      <source>%1 にはどの腕の角度でも合いません。（%2）</source>
      <translation>No arm angle fits %1. (%2)</translation>
    </message>
    <message>
      <source>%1 では、ばねがベルトを押さえられません（トルクが 0 以下か、腕がてこになりません）。予圧、自由角、ばね定数を見直してください。</source>
      <translation>With %1 the spring cannot hold the belt (its torque is 0 or less, or the arm gives no lever). Check the preload, the free angle and the rate.</translation>
    </message>
    <message>
      <source>テンショナの値が正しくありません。予圧は 0 より大きく、ばね定数は 0 以上、公差と伸びは 0 以上 50 % 未満、ストッパと張力の範囲は小さい方から指定してください。</source>
      <translation>The tensioner's values are not right: the preload above 0, the rate 0 or more, the tolerance and the stretch from 0 to below 50 %, the stops and the tension band smaller first.</translation>
    </message>
    <message>
      <source>%1 では腕の角度 %2° がストッパ %3° を越えます。張力はばねでは決まりません。</source>
      <translation>With %1 the arm's angle %2° is past its stop at %3°: the spring no longer sets the tension.</translation>
    </message>
    <message>
      <source>%1 では張力 %2 N が範囲の下限 %3 N を下回ります。</source>
      <translation>With %1 the tension %2 N is below the band's least %3 N.</translation>
    </message>
    <message>
      <source>%1 では張力 %2 N が範囲の上限 %3 N を超えます。</source>
      <translation>With %1 the tension %2 N is above the band's most %3 N.</translation>
    </message>
    <message>
      <source>張力は静的なつり合いから求めています（腕の摩擦とダンパは考えていません）。</source>
      <translation>The tension is the static balance's (no friction at the arm and no damping taken into account).</translation>
    </message>
    <message>
      <source>--%1 は A,B の形の 2 つの数（小さい方から）で指定してください。</source>
      <translation>Give --%1 as two numbers A,B (the smaller first).</translation>
    </message>
    <message>
      <source>--pulley でテンショナのプーリを 1 から %1 までの番号で指定してください。</source>
      <translation>Give the tensioner's pulley with --pulley, from 1 to %1.</translation>
    </message>
    <message>
      <source>--pivot、--torque、--free、--rate でテンショナの支点とばねを指定してください。</source>
      <translation>Give the tensioner's pivot and spring with --pivot, --torque, --free and --rate.</translation>
    </message>
    <message>
      <source>--torque、--free、--rate、--length、--pitch、--tolerance、--stretch には数を指定してください。</source>
      <translation>Give --torque, --free, --rate, --length, --pitch, --tolerance and --stretch as numbers.</translation>
    </message>
    <message>
      <source>理由: %1</source>
      <translation>Reason: %1</translation>
    </message>
    <message>
      <source>プーリがありません。開いたベルトにはプーリが 1 つ以上要ります。</source>
      <translation>There is no pulley. An open belt needs at least one pulley.</translation>
    </message>
    <message>
      <source>端 %1 が%2の上か中にあります。端はプーリから離してください。</source>
      <translation>End %1 lies on or inside %2. Keep the ends off the pulleys.</translation>
    </message>
    <message>
      <source>駆動プーリが配置にありません。</source>
      <translation>The driving pulley is not in the layout.</translation>
    </message>
    <message>
      <source>つかみしろには 0 以上の数を指定してください。</source>
      <translation>Give the clamp allowance as a number of 0 or more.</translation>
    </message>
    <message>
      <source>移動の向きの長さが 0 です。0 でない向きを指定してください。</source>
      <translation>The travel direction has no length. Give a direction that is not 0,0.</translation>
    </message>
    <message>
      <source>移動の刻みには 0 より大きい数を指定してください。</source>
      <translation>Give the travel's step as a number above 0.</translation>
    </message>
    <message>
      <source>移動の位置が %1 を超えます。刻みを大きくするか、範囲を狭めてください。</source>
      <translation>The travel has more than %1 positions. Make the step larger or the range shorter.</translation>
    </message>
    <message>
      <source>座標か移動の値が有限の数ではありません。</source>
      <translation>A coordinate or a travel value is not a finite number.</translation>
    </message>
    <message>
      <source>端 %1 は位置 %2 mm で%3に当たります。移動の表は %4 mm の手前までです。</source>
      <translation>End %1 meets %3 at position %2 mm; the travel table stops before %4 mm.</translation>
    </message>
    <message>
      <source>長さ（端から端）</source>
      <translation>Length (clamp to clamp)</translation>
    </message>
    <message>
      <source>買う長さ</source>
      <translation>Length to buy</translation>
    </message>
    <message>
      <source>1 回転あたりの移動量</source>
      <translation>Travel per turn</translation>
    </message>
    <message>
      <source>位置</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>剛性(N/mm)</source>
      <translation>Stiffness (N/mm)</translation>
    </message>
    <message>
      <source>振動数(Hz)</source>
      <translation>Frequency (Hz)</translation>
    </message>
    <message>
      <source>ベルトの伸び剛性（EA）が分からないため、剛性と振動数は出しません。歯形と幅を指定するか、プロファイルのファイルに EA を加えてください。</source>
      <translation>The belt's axial stiffness (EA) is not known, so no stiffness or frequency is given. Give a profile and width, or add EA to the profiles file.</translation>
    </message>
    <message>
      <source>ベルトの伸び剛性（EA）は低めに見積もった代表値です。メーカーの資料で確かめてください。</source>
      <translation>The belt's axial stiffness (EA) is a typical value, estimated low. Check it against the maker's data.</translation>
    </message>
    <message>
      <source>--%1 には 0 以上の数を指定してください。</source>
      <translation>Give --%1 a number of 0 or more.</translation>
    </message>
    <message>
      <source>--%1 には 0 より大きい数を指定してください。</source>
      <translation>Give --%1 a number above 0.</translation>
    </message>
    <message>
      <source>--ends AX,AY,BX,BY で両端（つかみの位置）を 4 つの数で指定してください。</source>
      <translation>Give the two ends (the clamps) as four numbers with --ends AX,AY,BX,BY.</translation>
    </message>
    <message>
      <source>--from、--to、--step は --travel DX,DY と一緒に指定してください。</source>
      <translation>--from, --to and --step go with --travel DX,DY.</translation>
    </message>
    <message>
      <source>--travel は DX,DY の形の 2 つの数で指定してください。</source>
      <translation>Give --travel as two numbers, DX,DY.</translation>
    </message>
    <message>
      <source>--travel には --to と --step（と --from、既定は 0）も指定してください。</source>
      <translation>--travel needs --to and --step too (and --from, 0 by default).</translation>
    </message>
    <message>
      <source>--from、--to、--step には数を指定してください。</source>
      <translation>Give --from, --to and --step as numbers.</translation>
    </message>
    <message>
      <source>--profile と --width は一緒に指定してください。</source>
      <translation>Give --profile and --width together.</translation>
    </message>
    <message>
      <source>開いたベルトには歯付きベルトの歯形か平ベルトの材質を指定してください（%1 は使えません）。</source>
      <translation>An open belt takes a timing belt profile or a flat-belt material (not %1).</translation>
    </message>
    <message>
      <source>--dxf と --svg の両方を標準出力（-）にはできません。</source>
      <translation>--dxf and --svg cannot both go to standard output (-).</translation>
    </message>
    <message>
      <source>目標 %1 歯（長さ %2）</source>
      <translation>Target %1 teeth (length %2)</translation>
    </message>
    <message>
      <source>目標の長さ %1</source>
      <translation>Target length %1</translation>
    </message>
    <message>
      <source>目標は指定されていません。</source>
      <translation>No target is given.</translation>
    </message>
    <message>
      <source>%1 を方向 %2° に動かす。%3</source>
      <translation>Move %1 in the direction %2°. %3</translation>
    </message>
    <message>
      <source>調整範囲（取り付けとたるみ取り） t = %1 〜 %2 mm、ベルトの長さ %3 〜 %4</source>
      <translation>Take-up (fitting and slack) t = %1 to %2 mm, belt length %3 to %4</translation>
    </message>
    <message>
      <source>移動量 t = %1 → 新しい中心 X %2, Y %3（長さ %4）</source>
      <translation>Travel t = %1 → new centre X %2, Y %3 (length %4)</translation>
    </message>
    <message>
      <source>なじみ後 %1 N × %2 本</source>
      <translation>run in %1 N × %2 belts</translation>
    </message>
    <message>
      <source>なじみ後 %1 N</source>
      <translation>run in %1 N</translation>
    </message>
    <message>
      <source>Vベルト（溝の角度 %1°）</source>
      <translation>V belt (groove angle %1°)</translation>
    </message>
    <message>
      <source>入力: 駆動 %1（%2）、回転数 %3 rpm、動力 %4 kW、動力の取り出し %5</source>
      <translation>Inputs: driver %1 (%2), speed %3 rpm, power %4 kW, power taken off %5</translation>
    </message>
    <message>
      <source>・</source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1、摩擦係数 %2、ベルトの質量 %3</source>
      <translation>%1, friction coefficient %2, belt mass %3</translation>
    </message>
    <message>
      <source>なし（遠心張力と振動数は求めない）</source>
      <translation>none (no centrifugal tension, no frequencies)</translation>
    </message>
    <message>
      <source>初張力 Ts %1 N: ベルトの選定の初張力（%2、初張力の入力なし）。この節の張力と軸荷重はこの初張力によります。</source>
      <translation>Installation tension Ts %1 N: the sizing's installation tension (%2, none typed). The tensions and shaft loads of this section stand on it.</translation>
    </message>
    <message>
      <source>初張力 Ts %1 N（入力した値）。この節の張力と軸荷重はこの初張力によります。</source>
      <translation>Installation tension Ts %1 N (as typed). The tensions and shaft loads of this section stand on it.</translation>
    </message>
    <message>
      <source>回転数</source>
      <translation>speed</translation>
    </message>
    <message>
      <source>動力</source>
      <translation>power</translation>
    </message>
    <message>
      <source>初張力</source>
      <translation>installation tension</translation>
    </message>
    <message>
      <source>ベルトの経路が閉じていないため、求めていません。</source>
      <translation>Not found: the belt's path does not close.</translation>
    </message>
    <message>
      <source>%1が指定されていません。</source>
      <translation>Not given: %1.</translation>
    </message>
    <message>
      <source>張り側 %1（%2 N）　ゆるみ側 %3（%4 N）</source>
      <translation>Tight side %1 (%2 N)   Slack side %3 (%4 N)</translation>
    </message>
    <message>
      <source>断面・歯形・材質 %1</source>
      <translation>Section, profile, material %1</translation>
    </message>
    <message>
      <source>　余裕 %1 %</source>
      <translation>   Margin %1 %</translation>
    </message>
    <message>
      <source>利用率 %1 %（必要 %2 kW ／ 定格 %3 kW）</source>
      <translation>Utilisation %1 % (needed %2 kW / rated %3 kW)</translation>
    </message>
    <message>
      <source>利用率 %1 %（必要な幅 %2 mm ／ 幅 %3 mm）</source>
      <translation>Utilisation %1 % (width needed %2 mm / width %3 mm)</translation>
    </message>
    <message>
      <source>初張力（1 本あたり）新品 %1 N・なじみ後 %2 N　たわみ %3 mm（区間 %4）に 新品 %5 N・なじみ後 %6 N</source>
      <translation>Installation tension (per belt) new %1 N, run in %2 N   Deflection %3 mm (span %4) at new %5 N, run in %6 N</translation>
    </message>
    <message>
      <source>この節の軸荷重と振動数は、選定の初張力（%1）と設計動力 %2 kW によります。</source>
      <translation>The shaft loads and frequencies of this section stand on the sizing's installation tension (%1) and the design power %2 kW.</translation>
    </message>
    <message>
      <source>入力した初張力 %1 N は選定の初張力と違います。取り付けには選定の値を使ってください。</source>
      <translation>The installation tension typed, %1 N, differs from the sizing's. Fit the belt to the sizing's value.</translation>
    </message>
    <message>
      <source>（名前のない配置）</source>
      <translation>(unnamed layout)</translation>
    </message>
    <message>
      <source>ベルト駆動のデータシート　%1　%2</source>
      <translation>Belt drive datasheet   %1   %2</translation>
    </message>
    <message>
      <source>配置ファイル: %1</source>
      <translation>Layout file: %1</translation>
    </message>
    <message>
      <source>配置ファイル</source>
      <translation>Layout file</translation>
    </message>
    <message>
      <source>作成日</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>改訂</source>
      <translation>Revision</translation>
    </message>
    <message>
      <source>作成者</source>
      <translation>Drawn by</translation>
    </message>
    <message>
      <source>ベルトの種類: %1%2</source>
      <translation>Belt type: %1%2</translation>
    </message>
    <message>
      <source>平ベルト・Vベルト</source>
      <translation>flat or V belt</translation>
    </message>
    <message>
      <source>（ピッチ %1）</source>
      <translation> (pitch %1)</translation>
    </message>
    <message>
      <source>次の区間</source>
      <translation>Next span</translation>
    </message>
    <message>
      <source>縮尺 1:%1（100 % で印刷したとき）</source>
      <translation>Scale 1:%1 (printed at 100 %)</translation>
    </message>
    <message>
      <source>縮尺 %1:1（100 % で印刷したとき）</source>
      <translation>Scale %1:1 (printed at 100 %)</translation>
    </message>
    <message>
      <source>※ 歯数が整数ではありません。</source>
      <translation>※ The tooth count is not a whole number.</translation>
    </message>
    <message>
      <source>中心間の距離</source>
      <translation>Centre distance</translation>
    </message>
    <message>
      <source>配置</source>
      <translation>Layout</translation>
    </message>
    <message>
      <source>図</source>
      <translation>Picture</translation>
    </message>
    <message>
      <source>ベルトの選定（代表値）</source>
      <translation>Belt sizing (typical values)</translation>
    </message>
    <message>
      <source>注文・製作</source>
      <translation>Ordering and making</translation>
    </message>
    <message>
      <source>ベルト: %1</source>
      <translation>Belt: %1</translation>
    </message>
    <message>
      <source>呼び</source>
      <translation>Designation</translation>
    </message>
    <message>
      <source>Kelmo で作成しました。</source>
      <translation>Made with Kelmo.</translation>
    </message>
    <message>
      <source>プーリ</source>
      <translation>Pulley</translation>
    </message>
    <message>
      <source>区間</source>
      <translation>Span</translation>
    </message>
    <message>
      <source>種類</source>
      <translation>Kind</translation>
    </message>
    <message>
      <source>巻き付け角(°)</source>
      <translation>Wrap (°)</translation>
    </message>
    <message>
      <source>接触長さ</source>
      <translation>Arc length</translation>
    </message>
    <message>
      <source>歯数</source>
      <translation>Teeth</translation>
    </message>
    <message>
      <source>かみ合い歯数</source>
      <translation>Teeth in mesh</translation>
    </message>
    <message>
      <source>直線の長さ</source>
      <translation>Length</translation>
    </message>
    <message>
      <source>回転数(rpm)</source>
      <translation>Speed (rpm)</translation>
    </message>
    <message>
      <source>回転方向</source>
      <translation>Turns</translation>
    </message>
    <message>
      <source>トルク(N·m)</source>
      <translation>Torque (N·m)</translation>
    </message>
    <message>
      <source>軸荷重(N)</source>
      <translation>Shaft load (N)</translation>
    </message>
    <message>
      <source>荷重の方向(°)</source>
      <translation>Load direction (°)</translation>
    </message>
    <message>
      <source>張力(N)</source>
      <translation>Tension (N)</translation>
    </message>
    <message>
      <source>固有振動数(Hz)</source>
      <translation>Natural frequency (Hz)</translation>
    </message>
    <message>
      <source>ピッチ径(mm)</source>
      <translation>Pitch dia. (mm)</translation>
    </message>
    <message>
      <source>外径(mm)</source>
      <translation>Outside dia. (mm)</translation>
    </message>
    <message>
      <source>静止時の軸荷重(N)</source>
      <translation>Shaft load at rest (N)</translation>
    </message>
    <message>
      <source>運転時の軸荷重(N)</source>
      <translation>Shaft load running (N)</translation>
    </message>
    <message>
      <source>振動数・新品(Hz)</source>
      <translation>Frequency, new (Hz)</translation>
    </message>
    <message>
      <source>振動数・なじみ後(Hz)</source>
      <translation>Frequency, run in (Hz)</translation>
    </message>
    <message>
      <source>長さと巻き付け</source>
      <translation>Lengths and wraps</translation>
    </message>
    <message>
      <source>位置合わせ</source>
      <translation>Fit</translation>
    </message>
    <message>
      <source>回転数・張力・軸荷重</source>
      <translation>Speeds, tensions, shaft loads</translation>
    </message>
    <message>
      <source>ベルト駆動のデータシート</source>
      <translation>Belt drive datasheet</translation>
    </message>
    <message>
      <source>平ベルト</source>
      <translation>flat belt</translation>
    </message>
    <message>
      <source>Vベルト</source>
      <translation>V belt</translation>
    </message>
    <message>
      <source>歯付きベルト</source>
      <translation>timing belt</translation>
    </message>
    <message>
      <source>時計回り</source>
      <translation>clockwise</translation>
    </message>
    <message>
      <source>反時計回り</source>
      <translation>anticlockwise</translation>
    </message>
    <message>
      <source>クロス</source>
      <translation>cross</translation>
    </message>
    <message>
      <source>オープン</source>
      <translation>open</translation>
    </message>
    <message>
      <source>該当なし</source>
      <translation>n/a</translation>
    </message>
    <message>
      <source>歯なし</source>
      <translation>smooth</translation>
    </message>
    <message>
      <source>制限なし</source>
      <translation>no limit</translation>
    </message>
    <message>
      <source>・表から</source>
      <translation>, from the table</translation>
    </message>
    <message>
      <source>　整数の歯数ではありません</source>
      <translation>   not a whole number of teeth</translation>
    </message>
    <message>
      <source>径 %1 mm</source>
      <translation>dia. %1 mm</translation>
    </message>
    <message>
      <source>%1-%2%3（%4 歯）</source>
      <translation>%1-%2%3 (%4 teeth)</translation>
    </message>
    <message>
      <source>ピッチ %1</source>
      <translation>pitch %1</translation>
    </message>
    <message>
      <source>　幅は選定で決めます</source>
      <translation>   width to be chosen by sizing</translation>
    </message>
    <message>
      <source>%1 × %2 %3（基準長さ）</source>
      <translation>%1 × %2 %3 (datum length)</translation>
    </message>
    <message>
      <source>%1 幅 %2 mm × 長さ %3 mm</source>
      <translation>%1 width %2 mm × length %3 mm</translation>
    </message>
    <message>
      <source>長さ %1 mm%2</source>
      <translation>length %1 mm%2</translation>
    </message>
    <message>
      <source>（断面・材質は選定で決めます）</source>
      <translation> (section and material to be chosen by sizing)</translation>
    </message>
    <message>
      <source>　%1</source>
      <translation>   %1</translation>
    </message>
    <message>
      <source>背面の平プーリ</source>
      <translation>flat back idler</translation>
    </message>
    <message>
      <source>平プーリ（歯なし）</source>
      <translation>flat pulley (no teeth)</translation>
    </message>
    <message>
      <source>外径 %1 mm</source>
      <translation>outside dia. %1 mm</translation>
    </message>
    <message>
      <source>歯付きプーリ</source>
      <translation>timing pulley</translation>
    </message>
    <message>
      <source>%1 歯 %2</source>
      <translation>%1 teeth %2</translation>
    </message>
    <message>
      <source>　幅 %1 mm 用</source>
      <translation>   for width %1 mm</translation>
    </message>
    <message>
      <source>V プーリ</source>
      <translation>V pulley</translation>
    </message>
    <message>
      <source>%1 %2 溝　基準径 %3 mm（外径 %4 mm）</source>
      <translation>%1 %2 grooves   datum dia. %3 mm (outside dia. %4 mm)</translation>
    </message>
    <message>
      <source>　幅 %1 mm 以上</source>
      <translation>   width %1 mm or more</translation>
    </message>
    <message>
      <source>書き込みの途中で止まったファイルを元に戻せません</source>
      <translation>a write to it was cut short and its content cannot be put back</translation>
    </message>
    <message>
      <source>設定ファイルが壊れています。&#xd;
%1&#xd;
%2</source>
      <translation>The settings file is damaged.&#xd;
%1&#xd;
%2</translation>
    </message>
    <message>
      <source>残りの内容は読み飛ばします。</source>
      <translation>The rest of it is skipped.</translation>
    </message>
    <message>
      <source>ほかの読めない行は知らせずに読み飛ばします。</source>
      <translation>Other lines that cannot be read are skipped without notice.</translation>
    </message>
    <message>
      <source>設定ファイルを読み込めません。&#xd;
%1&#xd;
DXFファイルの名前は既定の %2 を使います。</source>
      <translation>Cannot read the settings file.&#xd;
%1&#xd;
The DXF file name is the default %2.</translation>
    </message>
    <message>
      <source>設定ファイル読み込み異常&#xd;
</source>
      <translation>A line of the settings file cannot be read&#xd;
</translation>
    </message>
    <message>
      <source>設定ファイルのDXFファイルの名前に読めない文字があります。&#xd;
%1&#xd;
DXFファイルの名前は空にします。出力するときに指定してください。</source>
      <translation>The DXF file name in the settings file has characters that cannot be read.&#xd;
%1&#xd;
The DXF file name is left empty. Give it when you write the DXF.</translation>
    </message>
    <message>
      <source>設定ファイルの名前が通常のファイルを指していないため、設定ファイルを保存しませんでした。&#xd;
%1</source>
      <translation>The settings file's name does not name an ordinary file, so the settings were not saved.&#xd;
%1</translation>
    </message>
    <message>
      <source>設定ファイルを保存できませんでした。&#xd;
%1&#xd;
フォルダに書き込みできるか、ディスクの空きを確認してください。</source>
      <translation>Could not save the settings file.&#xd;
%1&#xd;
Check that the folder can be written and the disk has room.</translation>
    </message>
    <message>
      <source>%1 を読めません。（%2）</source>
      <translation>Cannot read %1 (%2).</translation>
    </message>
    <message>
      <source>標準出力に書き込めませんでした（%1）。</source>
      <translation>Could not write to standard output (%1).</translation>
    </message>
    <message>
      <source>ja</source>
      <translation>en</translation>
    </message>
    <message>
      <source>…ほか %1 行は「詳細を表示」で見られます。</source>
      <translation>… %1 more lines are under "Show Details...".</translation>
    </message>
    <message>
      <source>保存</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>開く</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>キャンセル</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>場所:</source>
      <translation>Look in:</translation>
    </message>
    <message>
      <source>ファイル名:</source>
      <translation>File name:</translation>
    </message>
    <message>
      <source>ファイルの種類:</source>
      <translation>Files of type:</translation>
    </message>
    <message>
      <source>はい(&amp;Y)</source>
      <translation>&amp;Yes</translation>
    </message>
    <message>
      <source>いいえ(&amp;N)</source>
      <translation>&amp;No</translation>
    </message>
    <message>
      <source>フォルダが見つかりません。&#xd;
%1&#xd;
フォルダを確かめてください。</source>
      <translation>The folder was not found.&#xd;
%1&#xd;
Check the folder.</translation>
    </message>
    <message>
      <source>%1 は通常のファイルではありません。&#xd;
別の名前を指定してください。</source>
      <translation>%1 is not an ordinary file.&#xd;
Give another name.</translation>
    </message>
    <message>
      <source>%1 は既にあります。&#xd;
置き換えますか？</source>
      <translation>%1 already exists.&#xd;
Replace it?</translation>
    </message>
    <message>
      <source>%1 はありません。&#xd;
作成しますか？</source>
      <translation>%1 does not exist.&#xd;
Create it?</translation>
    </message>
    <message>
      <source>言語を%1にしました。次の起動から、この言語で表示します。</source>
      <translation>The language is now %1. Kelmo shows it from the next start.</translation>
    </message>
    <message>
      <source>周長計算（2-9個）</source>
      <translation>Belt length (2-9 pulleys)</translation>
    </message>
    <message>
      <source>計算結果</source>
      <translation>Result</translation>
    </message>
    <message>
      <source>座標入力(&amp;I)</source>
      <translation>&amp;Input</translation>
    </message>
    <message>
      <source>プーリ表示(&amp;P)</source>
      <translation>&amp;Pulleys</translation>
    </message>
    <message>
      <source>計算(&amp;C)</source>
      <translation>&amp;Calculate</translation>
    </message>
    <message>
      <source>&amp;DXF出力</source>
      <translation>&amp;DXF out</translation>
    </message>
    <message>
      <source>ランダム(&amp;R)</source>
      <translation>&amp;Random</translation>
    </message>
    <message>
      <source>バージョン情報</source>
      <translation>About Kelmo</translation>
    </message>
    <message>
      <source>ヘルプ</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>&#xd;
&#xd;
設定ファイル&#xd;
"%1"</source>
      <translation>&#xd;
&#xd;
Settings file&#xd;
"%1"</translation>
    </message>
    <message>
      <source>%1 Version %2.%3.%4&#xd;
&#xd;
フォルダ&#xd;
"%5"%8&#xd;
&#xd;
%6&#xd;
%7</source>
      <translation>%1 Version %2.%3.%4&#xd;
&#xd;
Folder&#xd;
"%5"%8&#xd;
&#xd;
%6&#xd;
%7</translation>
    </message>
    <message>
      <source>ヘルプを開けませんでした。&#xd;
%1&#xd;
HTMLファイルを表示するプログラム（ブラウザ）があるか確かめてください。</source>
      <translation>Could not open the help.&#xd;
%1&#xd;
Check that there is a program that shows HTML files (a browser).</translation>
    </message>
    <message>
      <source>ヘルプファイル(H_index.htm)が見つかりません</source>
      <translation>The help file (H_index_en.htm) was not found</translation>
    </message>
    <message>
      <source>座標、径の入力</source>
      <translation>Coordinates and radii</translation>
    </message>
    <message>
      <source>プーリの数</source>
      <translation>Pulleys</translation>
    </message>
    <message>
      <source>入力(&amp;I)</source>
      <translation>&amp;Set</translation>
    </message>
    <message>
      <source>スタート逆(&amp;R)</source>
      <translation>&amp;Reverse start</translation>
    </message>
    <message>
      <source>プーリ1</source>
      <translation>Pulley 1</translation>
    </message>
    <message>
      <source>数値を入力してください。</source>
      <translation>Enter a number.</translation>
    </message>
    <message>
      <source>入力範囲を超えています。&#xd;
 2以上 10以下で入力してください</source>
      <translation>The number is out of range.&#xd;
 Enter 2 to 10</translation>
    </message>
    <message>
      <source>プーリ%1 </source>
      <translation>Pulley %1 </translation>
    </message>
    <message>
      <source>ベルトの表示</source>
      <translation>Belt drawing</translation>
    </message>
    <message>
      <source>プーリとベルトの図</source>
      <translation>Drawing of the pulleys and the belt</translation>
    </message>
    <message>
      <source>DXFファイルの出力</source>
      <translation>DXF file output</translation>
    </message>
    <message>
      <source>参照(&amp;B)</source>
      <translation>&amp;Browse...</translation>
    </message>
    <message>
      <source>出力する(&amp;Y)</source>
      <translation>&amp;Write</translation>
    </message>
    <message>
      <source>やめる(&amp;N)</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>DXFファイルの名前</source>
      <translation>Name of the DXF file</translation>
    </message>
    <message>
      <source>下記ファイル名にDXF出力します。</source>
      <translation>The DXF is written to the file below.</translation>
    </message>
    <message>
      <source>DXFの名前を指定</source>
      <translation>Name the DXF file</translation>
    </message>
    <message>
      <source>駆動プーリ(&amp;R)</source>
      <translation>D&amp;river</translation>
    </message>
    <message>
      <source>駆動プーリ</source>
      <translation>Driving pulley</translation>
    </message>
    <message>
      <source>時計回り(&amp;C)</source>
      <translation>&amp;Clockwise</translation>
    </message>
    <message>
      <source>駆動プーリが時計回りに回る</source>
      <translation>The driving pulley turns clockwise</translation>
    </message>
    <message>
      <source>回転数 rpm</source>
      <translation>Speed rpm</translation>
    </message>
    <message>
      <source>駆動プーリの回転数（rpm）</source>
      <translation>Speed of the driving pulley (rpm)</translation>
    </message>
    <message>
      <source>動力 kW</source>
      <translation>Power kW</translation>
    </message>
    <message>
      <source>伝える動力（kW）</source>
      <translation>Power to transmit (kW)</translation>
    </message>
    <message>
      <source>選定から</source>
      <translation>from sizing</translation>
    </message>
    <message>
      <source>ベルト</source>
      <translation>Belt</translation>
    </message>
    <message>
      <source>ベルトの形</source>
      <translation>Belt kind</translation>
    </message>
    <message>
      <source>種類に合わせる</source>
      <translation>as the belt type</translation>
    </message>
    <message>
      <source>摩擦係数 μ</source>
      <translation>Friction μ</translation>
    </message>
    <message>
      <source>摩擦係数</source>
      <translation>Friction coefficient</translation>
    </message>
    <message>
      <source>溝の角度 °</source>
      <translation>Groove °</translation>
    </message>
    <message>
      <source>Vベルトの溝の角度（度）</source>
      <translation>Groove angle of the V belt (degrees)</translation>
    </message>
    <message>
      <source>質量 kg/m</source>
      <translation>Mass kg/m</translation>
    </message>
    <message>
      <source>ベルトの単位長さ質量（kg/m）</source>
      <translation>Belt mass per metre (kg/m)</translation>
    </message>
    <message>
      <source>アイドラの最小巻き付け角 °</source>
      <translation>Least idler wrap °</translation>
    </message>
    <message>
      <source>アイドラの最小巻き付け角（度）</source>
      <translation>Least wrap of an idler (degrees)</translation>
    </message>
    <message>
      <source>動力の割合(%)</source>
      <translation>Power share (%)</translation>
    </message>
    <message>
      <source>プーリごとの回転数と軸荷重</source>
      <translation>Speed and shaft load of each pulley</translation>
    </message>
    <message>
      <source>区間ごとの張力</source>
      <translation>Tension of each span</translation>
    </message>
    <message>
      <source>ベルト速度と有効張力</source>
      <translation>Belt speed and effective pull</translation>
    </message>
    <message>
      <source>動力の注意</source>
      <translation>Power warnings</translation>
    </message>
    <message>
      <source>回転数、動力、初張力を入れると、回転数・張力・軸荷重を求めます。</source>
      <translation>Give the speed, the power and the installation tension to find speeds, tensions and shaft loads.</translation>
    </message>
    <message>
      <source>&#xd;
張力と軸荷重は入力した初張力 %1 N によります。</source>
      <translation>&#xd;
The tensions and shaft loads stand on the installation tension typed, %1 N.</translation>
    </message>
    <message>
      <source>&#xd;
張力と軸荷重はベルトの選定の初張力 %1 N（なじみ後、全本数）によります。</source>
      <translation>&#xd;
The tensions and shaft loads stand on the sizing's installation tension, %1 N (run in, all the belts).</translation>
    </message>
    <message>
      <source>凡例</source>
      <translation>Legend</translation>
    </message>
    <message>
      <source>凡例を表示する</source>
      <translation>Show the legend</translation>
    </message>
    <message>
      <source>凡例の表示・非表示 (L)</source>
      <translation>Show or hide the legend (L)</translation>
    </message>
    <message>
      <source>全体</source>
      <translation>All</translation>
    </message>
    <message>
      <source>図を全体表示にする</source>
      <translation>Fit the whole drive in the picture</translation>
    </message>
    <message>
      <source>全体表示 (F)</source>
      <translation>Fit all (F)</translation>
    </message>
    <message>
      <source>図はありません</source>
      <translation>No picture</translation>
    </message>
    <message>
      <source>プーリ（中心に番号）</source>
      <translation>Pulley (number at the centre)</translation>
    </message>
    <message>
      <source>ベルト（オープンの区間と巻き付け）</source>
      <translation>Belt (open spans and wraps)</translation>
    </message>
    <message>
      <source>クロスの区間</source>
      <translation>Crossed span</translation>
    </message>
    <message>
      <source>不具合のあるプーリ・区間</source>
      <translation>Pulley or span with a fault</translation>
    </message>
    <message>
      <source>注意のあるプーリ・区間</source>
      <translation>Pulley or span with a warning</translation>
    </message>
    <message>
      <source>表で選んだプーリ・区間</source>
      <translation>Pulley or span chosen in a table</translation>
    </message>
    <message>
      <source>動かすプーリの中心の道筋（× 調整範囲の端）</source>
      <translation>Path of the moving pulley's centre (× end of the take-up)</translation>
    </message>
    <message>
      <source>○ 求めた中心の位置</source>
      <translation>○ Centre found</translation>
    </message>
    <message>
      <source>テンショナの腕の動く範囲（最短〜最長のベルト）</source>
      <translation>Tensioner arm's swing (shortest to longest belt)</translation>
    </message>
    <message>
      <source>キャリッジ（つかみ A から B）</source>
      <translation>Carriage (clamp A to B)</translation>
    </message>
    <message>
      <source>つかみの移動</source>
      <translation>Clamp travel</translation>
    </message>
    <message>
      <source>軸荷重の向きと大きさ</source>
      <translation>Shaft load direction and size</translation>
    </message>
    <message>
      <source>更新(&amp;U)</source>
      <translation>&amp;Update</translation>
    </message>
    <message>
      <source>DXF出力(&amp;D)...</source>
      <translation>&amp;DXF...</translation>
    </message>
    <message>
      <source>ベルトの経路をDXF出力</source>
      <translation>Export the belt path as DXF</translation>
    </message>
    <message>
      <source>SVG出力(&amp;G)...</source>
      <translation>SV&amp;G...</translation>
    </message>
    <message>
      <source>図をSVG出力</source>
      <translation>Export the picture as SVG</translation>
    </message>
    <message>
      <source>PNG出力(&amp;N)...</source>
      <translation>P&amp;NG...</translation>
    </message>
    <message>
      <source>図をPNG出力</source>
      <translation>Export the picture as PNG</translation>
    </message>
    <message>
      <source>白い背景(&amp;W)</source>
      <translation>&amp;White background</translation>
    </message>
    <message>
      <source>図の背景を白にする</source>
      <translation>Draw the picture on white</translation>
    </message>
    <message>
      <source>閉じる</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>書き出したファイル</source>
      <translation>File written</translation>
    </message>
    <message>
      <source>開く(&amp;O)...</source>
      <translation>&amp;Open...</translation>
    </message>
    <message>
      <source>保存(&amp;V)...</source>
      <translation>Sa&amp;ve...</translation>
    </message>
    <message>
      <source>最近使った配置ファイル</source>
      <translation>Recent layout files</translation>
    </message>
    <message>
      <source>最近(&amp;E)</source>
      <translation>R&amp;ecent</translation>
    </message>
    <message>
      <source>ベルトの長さに合わせてプーリを動かす</source>
      <translation>Move a pulley to fit the belt length</translation>
    </message>
    <message>
      <source>動かすプーリ(&amp;M)</source>
      <translation>&amp;Move pulley</translation>
    </message>
    <message>
      <source>動かすプーリ</source>
      <translation>Pulley to move</translation>
    </message>
    <message>
      <source>方向・度(&amp;K)</source>
      <translation>Angle °(&amp;K)</translation>
    </message>
    <message>
      <source>動かす方向（Xから反時計回りの度）</source>
      <translation>Direction to move (degrees anticlockwise from X)</translation>
    </message>
    <message>
      <source>X方向</source>
      <translation>Along X</translation>
    </message>
    <message>
      <source>X方向（0度）</source>
      <translation>X direction (0 degrees)</translation>
    </message>
    <message>
      <source>Y方向</source>
      <translation>Along Y</translation>
    </message>
    <message>
      <source>Y方向（90度）</source>
      <translation>Y direction (90 degrees)</translation>
    </message>
    <message>
      <source>方向に動かす(&amp;I)</source>
      <translation>Along a l&amp;ine</translation>
    </message>
    <message>
      <source>方向に沿って動かす</source>
      <translation>Move along the direction</translation>
    </message>
    <message>
      <source>支点で振る(&amp;V)</source>
      <translation>Swing on a pi&amp;vot</translation>
    </message>
    <message>
      <source>支点のまわりに振る（テンショナのアーム）</source>
      <translation>Swing about a pivot (a tensioner arm)</translation>
    </message>
    <message>
      <source>支点の X</source>
      <translation>Pivot X</translation>
    </message>
    <message>
      <source>支点の Y</source>
      <translation>Pivot Y</translation>
    </message>
    <message>
      <source>支点 X</source>
      <translation>Pivot X</translation>
    </message>
    <message>
      <source>支点 Y</source>
      <translation>Pivot Y</translation>
    </message>
    <message>
      <source>軸間距離(&amp;C)</source>
      <translation>&amp;Centres</translation>
    </message>
    <message>
      <source>2 個のプーリの軸間距離を目標に合わせる</source>
      <translation>Fit the centre distance of two pulleys to the target</translation>
    </message>
    <message>
      <source>長さ(&amp;L)</source>
      <translation>&amp;Length</translation>
    </message>
    <message>
      <source>目標を長さで指定</source>
      <translation>Give the target as a length</translation>
    </message>
    <message>
      <source>目標の長さ</source>
      <translation>Target length</translation>
    </message>
    <message>
      <source>歯数(&amp;Z)</source>
      <translation>Teeth(&amp;Z)</translation>
    </message>
    <message>
      <source>目標を歯数で指定</source>
      <translation>Give the target as teeth</translation>
    </message>
    <message>
      <source>目標の歯数</source>
      <translation>Target teeth</translation>
    </message>
    <message>
      <source>求める(&amp;S)</source>
      <translation>&amp;Solve</translation>
    </message>
    <message>
      <source>適用(&amp;A)</source>
      <translation>&amp;Apply</translation>
    </message>
    <message>
      <source>求めた位置を座標入力に適用</source>
      <translation>Apply the position found to the coordinates</translation>
    </message>
    <message>
      <source>求めた結果</source>
      <translation>Result</translation>
    </message>
    <message>
      <source>%1歯</source>
      <translation>%1 teeth</translation>
    </message>
    <message>
      <source>目標を %1歯 にする</source>
      <translation>Make the target %1 teeth</translation>
    </message>
    <message>
      <source>調整範囲: %1 = %2 ～ %3%4（両端での長さ %5 ～ %6）</source>
      <translation>Take-up: %1 = %2 to %3%4 (lengths at the ends %5 to %6)</translation>
    </message>
    <message>
      <source>
範囲の端: %1 ／ %2</source>
      <translation>
Ends of the range: %1 / %2</translation>
    </message>
    <message>
      <source>%1 = %2%3 → %4 の新しい中心 X %5, Y %6（長さ %7）
</source>
      <translation>%1 = %2%3 → new centre of %4 X %5, Y %6 (length %7)
</translation>
    </message>
    <message>
      <source>回転角 θ</source>
      <translation>Swing θ</translation>
    </message>
    <message>
      <source>移動量 t</source>
      <translation>Travel t</translation>
    </message>
    <message>
      <source>プーリが接触しているか、含まれています。配置を直してください。&#xd;
</source>
      <translation>Pulleys touch or lie inside one another. Correct the layout.&#xd;
</translation>
    </message>
    <message>
      <source>ベルトの図</source>
      <translation>Belt picture</translation>
    </message>
    <message>
      <source>設計の項目</source>
      <translation>Design topics</translation>
    </message>
    <message>
      <source>市販のベルト</source>
      <translation>Stock belts</translation>
    </message>
    <message>
      <source>回転数・張力</source>
      <translation>Speeds, tensions</translation>
    </message>
    <message>
      <source>ベルトの選定</source>
      <translation>Belt sizing</translation>
    </message>
    <message>
      <source>両端のあるベルト</source>
      <translation>Open belt</translation>
    </message>
    <message>
      <source>データシート</source>
      <translation>Datasheet</translation>
    </message>
    <message>
      <source>プーリの組を配置にする</source>
      <translation>Make the pulley pair the layout</translation>
    </message>
    <message>
      <source>
巻き付け角 %1°
接触長さ %2</source>
      <translation>
Wrap %1°
Arc length %2</translation>
    </message>
    <message>
      <source>
回転数 %1 rpm
軸荷重 %2 N（%3°）</source>
      <translation>
Speed %1 rpm
Shaft load %2 N (%3°)</translation>
    </message>
    <message>
      <source>区間 %1</source>
      <translation>Span %1</translation>
    </message>
    <message>
      <source>
直線の長さ %1</source>
      <translation>
Straight length %1</translation>
    </message>
    <message>
      <source>
張力 %1 N</source>
      <translation>
Tension %1 N</translation>
    </message>
    <message>
      <source>書き出しました: %1</source>
      <translation>Written: %1</translation>
    </message>
    <message>
      <source>ベルトの経路のDXFを保存</source>
      <translation>Save the belt path as DXF</translation>
    </message>
    <message>
      <source>図をSVGで保存</source>
      <translation>Save the picture as SVG</translation>
    </message>
    <message>
      <source>SVGファイル (*.[Ss][Vv][Gg])</source>
      <translation>SVG files (*.[Ss][Vv][Gg])</translation>
    </message>
    <message>
      <source>図をPNGで保存</source>
      <translation>Save the picture as PNG</translation>
    </message>
    <message>
      <source>PNGファイル (*.[Pp][Nn][Gg])</source>
      <translation>PNG files (*.[Pp][Nn][Gg])</translation>
    </message>
    <message>
      <source>CSV ファイル (*.csv *.txt)</source>
      <translation>CSV files (*.csv *.txt)</translation>
    </message>
    <message>
      <source>DXF ファイル (*.[Dd][Xx][Ff])</source>
      <translation>DXF files (*.[Dd][Xx][Ff])</translation>
    </message>
    <message>
      <source>%1 を開く</source>
      <translation>Open %1</translation>
    </message>
    <message>
      <source>%1 の円を読む</source>
      <translation>Read the circles of %1</translation>
    </message>
    <message>
      <source>%1&#xd;
は通常のファイルではないため（装置、パイプ、フォルダなど）、保存しませんでした。</source>
      <translation>%1&#xd;
is not an ordinary file (a device, a pipe, a folder...): not saved.</translation>
    </message>
    <message>
      <source>%1&#xd;
を保存できませんでした。</source>
      <translation>%1&#xd;
could not be saved.</translation>
    </message>
    <message>
      <source>配置ファイルに保存できません。&#xd;
%1&#xd;
%2</source>
      <translation>Cannot save to the layout file.&#xd;
%1&#xd;
%2</translation>
    </message>
    <message>
      <source>目標の長さに正の数を入力してください。</source>
      <translation>Give the target length as a positive number.</translation>
    </message>
    <message>
      <source>支点の X と Y を、動かすプーリの中心とは別の点で入力してください。</source>
      <translation>Give the pivot's X and Y as a point other than the moving pulley's centre.</translation>
    </message>
    <message>
      <source>配置が変わりました。もう一度「求める」を押してください。</source>
      <translation>The layout has changed. Press "Solve" again.</translation>
    </message>
    <message>
      <source>ベルトはすでに目標の長さです。変更はありません。</source>
      <translation>The belt already has the target length. Nothing changes.</translation>
    </message>
    <message>
      <source>適用しました: %1 を X %2, Y %3 に移しました。</source>
      <translation>Applied: %1 moved to X %2, Y %3.</translation>
    </message>
    <message>
      <source>%1 の移動</source>
      <translation>Move %1</translation>
    </message>
    <message>
      <source>軸間距離 %1
</source>
      <translation>Centre distance %1
</translation>
    </message>
    <message>
      <source>%1 の歯数</source>
      <translation>Teeth of %1</translation>
    </message>
    <message>
      <source>適用しました: %1 を %2 歯（半径 %3）にしました。</source>
      <translation>Applied: %1 made %2 teeth (radius %3).</translation>
    </message>
    <message>
      <source>「支点で振る」を選び、支点の X と Y を入力してください。</source>
      <translation>Choose "Swing on a pivot" and give the pivot's X and Y.</translation>
    </message>
    <message>
      <source>データシートを保存</source>
      <translation>Save the datasheet</translation>
    </message>
    <message>
      <source>PDF・HTML (*.[Pp][Dd][Ff] *.[Hh][Tt][Mm] *.[Hh][Tt][Mm][Ll])</source>
      <translation>PDF, HTML (*.[Pp][Dd][Ff] *.[Hh][Tt][Mm] *.[Hh][Tt][Mm][Ll])</translation>
    </message>
    <message>
      <source>データシートの印刷プレビュー</source>
      <translation>Datasheet print preview</translation>
    </message>
    <message>
      <source>元に戻す</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>やり直す</source>
      <translation>Redo</translation>
    </message>
    <message>
      <source>表示する言語（次の起動から）</source>
      <translation>Language of the windows (from the next start)</translation>
    </message>
    <message>
      <source>言語</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>窓の言語を選びます。次の起動から使われます。</source>
      <translation>Chooses the windows' language. It is used from the next start.</translation>
    </message>
    <message>
      <source>ベルトの種類(&amp;T)</source>
      <translation>Belt &amp;type</translation>
    </message>
    <message>
      <source>ベルトの種類</source>
      <translation>Belt type</translation>
    </message>
    <message>
      <source>なし（平ベルト・Vベルト）</source>
      <translation>none (flat or V belt)</translation>
    </message>
    <message>
      <source>%1（ピッチ %2）</source>
      <translation>%1 (pitch %2)</translation>
    </message>
    <message>
      <source>ピッチを入力</source>
      <translation>Type the pitch</translation>
    </message>
    <message>
      <source>ピッチ(&amp;P)</source>
      <translation>&amp;Pitch</translation>
    </message>
    <message>
      <source>ピッチ</source>
      <translation>Pitch</translation>
    </message>
    <message>
      <source>ベルトの長さ</source>
      <translation>Belt length</translation>
    </message>
    <message>
      <source>注意</source>
      <translation>Warnings</translation>
    </message>
    <message>
      <source>プーリごとの巻き付け</source>
      <translation>Wrap of each pulley</translation>
    </message>
    <message>
      <source>区間ごとの直線</source>
      <translation>Straight of each span</translation>
    </message>
    <message>
      <source>ピッチを選んだので、半径はピッチ円の半径として扱います。</source>
      <translation>A pitch is chosen: the radii are the pitch circles' radii.</translation>
    </message>
    <message>
      <source>平ベルト・Vベルト: 長さと巻き付け角を示します。</source>
      <translation>Flat or V belt: lengths and wraps are shown.</translation>
    </message>
    <message>
      <source>ベルトの長さ: －</source>
      <translation>Belt length: –</translation>
    </message>
    <message>
      <source>%1 は歯なし</source>
      <translation>%1 has no teeth</translation>
    </message>
    <message>
      <source>位置(mm)</source>
      <translation>Position (mm)</translation>
    </message>
    <message>
      <source>両端のあるベルトとして見る(&amp;O)</source>
      <translation>Treat as an &amp;open belt</translation>
    </message>
    <message>
      <source>両端のあるベルトとして図と数を示す</source>
      <translation>Show the picture and figures of an open belt</translation>
    </message>
    <message>
      <source>つかみ A と B の座標（AX,AY,BX,BY）</source>
      <translation>Coordinates of clamps A and B (AX,AY,BX,BY)</translation>
    </message>
    <message>
      <source>両端 A・B(&amp;E)</source>
      <translation>&amp;Ends A, B</translation>
    </message>
    <message>
      <source>つかみ 1 か所ごとのつかみしろ（mm）</source>
      <translation>Allowance at each clamp (mm)</translation>
    </message>
    <message>
      <source>つかみしろ mm</source>
      <translation>Allowance mm</translation>
    </message>
    <message>
      <source>キャリッジの移動の向き（DX,DY）</source>
      <translation>Direction of the carriage's travel (DX,DY)</translation>
    </message>
    <message>
      <source>移動の向き</source>
      <translation>Travel</translation>
    </message>
    <message>
      <source>移動の最初の位置（mm）</source>
      <translation>First position of the travel (mm)</translation>
    </message>
    <message>
      <source>位置 mm から</source>
      <translation>From mm</translation>
    </message>
    <message>
      <source>移動の最後の位置（mm）</source>
      <translation>Last position of the travel (mm)</translation>
    </message>
    <message>
      <source>まで</source>
      <translation>To</translation>
    </message>
    <message>
      <source>移動の刻み（mm）</source>
      <translation>Step of the travel (mm)</translation>
    </message>
    <message>
      <source>刻み</source>
      <translation>Step</translation>
    </message>
    <message>
      <source>モータのプーリ</source>
      <translation>Motor pulley</translation>
    </message>
    <message>
      <source>ベルトの歯形・材質（剛性と質量）</source>
      <translation>Belt profile and material (stiffness and mass)</translation>
    </message>
    <message>
      <source>歯形・材質</source>
      <translation>Profile</translation>
    </message>
    <message>
      <source>ベルトの幅（mm）</source>
      <translation>Belt width (mm)</translation>
    </message>
    <message>
      <source>キャリッジの移動質量（kg）</source>
      <translation>Moving mass of the carriage (kg)</translation>
    </message>
    <message>
      <source>移動質量 kg</source>
      <translation>Mass kg</translation>
    </message>
    <message>
      <source>両端のあるベルトの長さ</source>
      <translation>Open belt's lengths</translation>
    </message>
    <message>
      <source>両端のあるベルトの注意</source>
      <translation>Open belt's warnings</translation>
    </message>
    <message>
      <source>プーリごとの巻き付け角</source>
      <translation>Wrap of each pulley</translation>
    </message>
    <message>
      <source>移動に沿った剛性と振動数</source>
      <translation>Stiffness and frequency along the travel</translation>
    </message>
    <message>
      <source>位置ごとの剛性と振動数のグラフ</source>
      <translation>Graph of stiffness and frequency by position</translation>
    </message>
    <message>
      <source>両端 A・B を「AX,AY,BX,BY」の形の 4 つの数で入力してください。</source>
      <translation>Give ends A and B as 4 numbers, "AX,AY,BX,BY".</translation>
    </message>
    <message>
      <source>移動の向きを「DX,DY」の形の 2 つの数で入力してください。</source>
      <translation>Give the travel direction as 2 numbers, "DX,DY".</translation>
    </message>
    <message>
      <source>移動には、最後の位置と刻みも入力してください。</source>
      <translation>For a travel give the last position and the step too.</translation>
    </message>
    <message>
      <source>移動の位置が %1 を超えます。刻みを大きくしてください。</source>
      <translation>The travel has more than %1 positions. Make the step larger.</translation>
    </message>
    <message>
      <source>移動質量と初張力には 0 より大きい数を入力してください。</source>
      <translation>Give the moving mass and the installation tension as numbers above 0.</translation>
    </message>
    <message>
      <source>歯形・材質を選んだときは、ベルトの幅を 0 より大きい数で入力してください。</source>
      <translation>With a profile chosen, give the belt width as a number above 0.</translation>
    </message>
    <message>
      <source>座標入力の表がベルトになりません。</source>
      <translation>The coordinate table makes no belt.</translation>
    </message>
    <message>
      <source>配置、図、長さと巻き付け角、位置合わせ、回転数・張力・軸荷重、ベルトの選定（断面・歯形を選んだとき）を A4 にまとめます。</source>
      <translation>Puts the layout, picture, lengths and wraps, fit, speeds, tensions and shaft loads, and the sizing (with a section or profile chosen) on A4.</translation>
    </message>
    <message>
      <source>PDF・HTMLで保存(&amp;B)...</source>
      <translation>Save as PDF or HTML(&amp;B)...</translation>
    </message>
    <message>
      <source>データシートをPDFかHTMLで保存</source>
      <translation>Save the datasheet as PDF or HTML</translation>
    </message>
    <message>
      <source>印刷(&amp;J)...</source>
      <translation>Print(&amp;J)...</translation>
    </message>
    <message>
      <source>データシートを印刷（プレビュー付き）</source>
      <translation>Print the datasheet (with a preview)</translation>
    </message>
    <message>
      <source>軽・高トルク原動機</source>
      <translation>light, high-torque motor</translation>
    </message>
    <message>
      <source>軽</source>
      <translation>light</translation>
    </message>
    <message>
      <source>中・高トルク原動機</source>
      <translation>medium, high-torque motor</translation>
    </message>
    <message>
      <source>中</source>
      <translation>medium</translation>
    </message>
    <message>
      <source>重・高トルク原動機</source>
      <translation>heavy, high-torque motor</translation>
    </message>
    <message>
      <source>重</source>
      <translation>heavy</translation>
    </message>
    <message>
      <source>特重・高トルク原動機</source>
      <translation>extra heavy, high-torque motor</translation>
    </message>
    <message>
      <source>特重</source>
      <translation>extra heavy</translation>
    </message>
    <message>
      <source>ベルトの選定（本数・幅・初張力）</source>
      <translation>Belt sizing (belts, width, tension)</translation>
    </message>
    <message>
      <source>断面・歯形・材質</source>
      <translation>Section, profile</translation>
    </message>
    <message>
      <source>ベルトの断面・歯形・材質</source>
      <translation>Belt section, profile or material</translation>
    </message>
    <message>
      <source>使用係数</source>
      <translation>Service factor</translation>
    </message>
    <message>
      <source>使用係数（空欄なら負荷と運転時間の表から）</source>
      <translation>Service factor (blank: from the duty and hours table)</translation>
    </message>
    <message>
      <source>表から</source>
      <translation>from table</translation>
    </message>
    <message>
      <source>負荷</source>
      <translation>Duty</translation>
    </message>
    <message>
      <source>従動機の負荷と原動機</source>
      <translation>Duty of the driven machine and the motor</translation>
    </message>
    <message>
      <source>中（既定）</source>
      <translation>medium (default)</translation>
    </message>
    <message>
      <source>運転時間 h/日</source>
      <translation>Hours/day</translation>
    </message>
    <message>
      <source>1 日の運転時間（時間）</source>
      <translation>Hours of running a day</translation>
    </message>
    <message>
      <source>ベルト幅（mm、空欄なら足りる最小）</source>
      <translation>Belt width (mm; blank: the least that serves)</translation>
    </message>
    <message>
      <source>最小</source>
      <translation>least</translation>
    </message>
    <message>
      <source>本数</source>
      <translation>Belts</translation>
    </message>
    <message>
      <source>Vベルトの本数（空欄なら足りる最少）</source>
      <translation>Number of V belts (blank: the fewest that serve)</translation>
    </message>
    <message>
      <source>最少</source>
      <translation>fewest</translation>
    </message>
    <message>
      <source>プーリごとの径と軸荷重</source>
      <translation>Diameters and shaft loads of each pulley</translation>
    </message>
    <message>
      <source>たわみの区間</source>
      <translation>Deflection span</translation>
    </message>
    <message>
      <source>たわみを測る区間</source>
      <translation>Span to measure the deflection on</translation>
    </message>
    <message>
      <source>速度比</source>
      <translation>Ratio</translation>
    </message>
    <message>
      <source>速度比（駆動側の回転数÷従動側の回転数）</source>
      <translation>Speed ratio (driver's speed ÷ driven speed)</translation>
    </message>
    <message>
      <source>軸間距離 mm</source>
      <translation>Centres mm</translation>
    </message>
    <message>
      <source>おおよその軸間距離（mm）</source>
      <translation>Approximate centre distance (mm)</translation>
    </message>
    <message>
      <source>プーリの組を探す(&amp;P)</source>
      <translation>Find pulley &amp;pairs</translation>
    </message>
    <message>
      <source>速度比と軸間距離に合う 2 個のプーリの組を探す</source>
      <translation>Find pairs of 2 pulleys for the speed ratio and the centre distance</translation>
    </message>
    <message>
      <source>選んだ組を配置にする</source>
      <translation>Use the pair chosen</translation>
    </message>
    <message>
      <source>選んだプーリの組を座標入力に書き込む</source>
      <translation>Write the pulley pair chosen into the coordinates</translation>
    </message>
    <message>
      <source>駆動</source>
      <translation>Driver</translation>
    </message>
    <message>
      <source>従動</source>
      <translation>Driven</translation>
    </message>
    <message>
      <source>ベルト長さ(mm)</source>
      <translation>Belt length (mm)</translation>
    </message>
    <message>
      <source>ベルト歯数</source>
      <translation>Belt teeth</translation>
    </message>
    <message>
      <source>軸間距離(mm)</source>
      <translation>Centres (mm)</translation>
    </message>
    <message>
      <source>比の誤差(%)</source>
      <translation>Ratio error (%)</translation>
    </message>
    <message>
      <source>本数・幅</source>
      <translation>Belts, width</translation>
    </message>
    <message>
      <source>余裕(%)</source>
      <translation>Margin (%)</translation>
    </message>
    <message>
      <source>プーリの組の候補（よい順）</source>
      <translation>Pulley pair candidates (best first)</translation>
    </message>
    <message>
      <source>区間ごとの張力計の振動数</source>
      <translation>Tension meter frequency of each span</translation>
    </message>
    <message>
      <source>最も長い区間</source>
      <translation>longest span</translation>
    </message>
    <message>
      <source>速度比と軸間距離に正の数を入れてください。</source>
      <translation>Give the speed ratio and the centre distance as positive numbers.</translation>
    </message>
    <message>
      <source>標準ベルトのある Vベルトの断面か歯形を選んでください。</source>
      <translation>Choose a V belt section or a profile that has stock belts.</translation>
    </message>
    <message>
      <source>&#xd;
駆動の回転数と動力で選定し、本数・幅の少ない順です。</source>
      <translation>&#xd;
Sized for the driver's speed and power; fewest belts or narrowest width first.</translation>
    </message>
    <message>
      <source>%1 本</source>
      <translation>%1 belts</translation>
    </message>
    <message>
      <source>選ばない</source>
      <translation>none</translation>
    </message>
    <message>
      <source>断面・歯形・材質を選ぶと、本数か幅を求めます。</source>
      <translation>Choose a section, profile or material to find the belts or width.</translation>
    </message>
    <message>
      <source>・表から・小ピッチ +0.5</source>
      <translation>, from the table, small pitch +0.5</translation>
    </message>
    <message>
      <source>　</source>
      <translation>   </translation>
    </message>
    <message>
      <source>（定格は推定値）</source>
      <translation> (rating estimated)</translation>
    </message>
    <message>
      <source>　余裕 %1 %&#xd;
初張力（1 本あたり）新品 %2 N・なじみ後 %3 N　たわみ %4 mm（区間 %5）に %6 N</source>
      <translation>   Margin %1 %&#xd;
Installation tension (per belt) new %2 N, run in %3 N   Deflection %4 mm (span %5) at %6 N</translation>
    </message>
    <message>
      <source>&#xd;
軸荷重と振動数は、この初張力（なじみ後）と設計動力によります。</source>
      <translation>&#xd;
Shaft loads and frequencies stand on this installation tension (run in) and the design power.</translation>
    </message>
    <message>
      <source>駆動の張力と軸荷重は入力した初張力 %1 N によります。</source>
      <translation>The drive's tensions and shaft loads stand on the installation tension typed, %1 N.</translation>
    </message>
    <message>
      <source>回転角(°)</source>
      <translation>Swing (°)</translation>
    </message>
    <message>
      <source>移動量</source>
      <translation>Travel</translation>
    </message>
    <message>
      <source>市販のベルト(&amp;Q)</source>
      <translation>Stock belts(&amp;Q)</translation>
    </message>
    <message>
      <source>市販のベルトの種類</source>
      <translation>Kind of stock belt</translation>
    </message>
    <message>
      <source>近い長さを探す(&amp;F)</source>
      <translation>&amp;Find near lengths</translation>
    </message>
    <message>
      <source>今の長さに近い市販のベルトを探す</source>
      <translation>Find stock belts near the length now</translation>
    </message>
    <message>
      <source>行をダブルクリックすると目標にします。</source>
      <translation>Double-click a row to make it the target.</translation>
    </message>
    <message>
      <source>長さ</source>
      <translation>Length</translation>
    </message>
    <message>
      <source>調整範囲内</source>
      <translation>In take-up</translation>
    </message>
    <message>
      <source>近い長さの市販のベルト</source>
      <translation>Stock belts of near lengths</translation>
    </message>
    <message>
      <source>%1（歯数）</source>
      <translation>%1 (teeth)</translation>
    </message>
    <message>
      <source>%1（有効長さ）</source>
      <translation>%1 (effective length)</translation>
    </message>
    <message>
      <source>短い</source>
      <translation>shorter</translation>
    </message>
    <message>
      <source>長い</source>
      <translation>longer</translation>
    </message>
    <message>
      <source>届かない</source>
      <translation>out of reach</translation>
    </message>
    <message>
      <source>はい</source>
      <translation>yes</translation>
    </message>
    <message>
      <source>いいえ</source>
      <translation>no</translation>
    </message>
    <message>
      <source>歯数で半径を決める(&amp;H)</source>
      <translation>Radius from teet&amp;h</translation>
    </message>
    <message>
      <source>歯数を決めるプーリ</source>
      <translation>Pulley to set the teeth of</translation>
    </message>
    <message>
      <source>プーリの歯数</source>
      <translation>Pulley teeth</translation>
    </message>
    <message>
      <source> 歯</source>
      <translation> teeth</translation>
    </message>
    <message>
      <source>半径に適用(&amp;E)</source>
      <translation>Us&amp;e as radius</translation>
    </message>
    <message>
      <source>歯数からピッチ円の半径を座標入力に適用</source>
      <translation>Apply the pitch radius of the teeth to the coordinates</translation>
    </message>
    <message>
      <source>オートテンショナ（支点で振るプーリのばね）</source>
      <translation>Auto tensioner (the spring of a pulley swung on a pivot)</translation>
    </message>
    <message>
      <source>予圧トルク N·m</source>
      <translation>Preload N·m</translation>
    </message>
    <message>
      <source>自由角でのばねのトルク（N·m）</source>
      <translation>Spring torque at the free angle (N·m)</translation>
    </message>
    <message>
      <source>自由角 °</source>
      <translation>Free angle °</translation>
    </message>
    <message>
      <source>ばねの自由角（度）</source>
      <translation>Free angle of the spring (degrees)</translation>
    </message>
    <message>
      <source>ばね定数 N·m/°</source>
      <translation>Rate N·m/°</translation>
    </message>
    <message>
      <source>ばね定数（1 度あたりの N·m）</source>
      <translation>Spring rate (N·m per degree)</translation>
    </message>
    <message>
      <source>ストッパ °</source>
      <translation>Stops °</translation>
    </message>
    <message>
      <source>小さい方のストッパ（度）</source>
      <translation>Lower stop (degrees)</translation>
    </message>
    <message>
      <source>大きい方のストッパ（度）</source>
      <translation>Upper stop (degrees)</translation>
    </message>
    <message>
      <source>長さの公差・伸び %</source>
      <translation>Tolerance, stretch %</translation>
    </message>
    <message>
      <source>ベルトの長さの公差（%）</source>
      <translation>Belt length tolerance (%)</translation>
    </message>
    <message>
      <source>なじんだベルトの伸び（%）</source>
      <translation>Stretch of a run-in belt (%)</translation>
    </message>
    <message>
      <source>張力を求める(&amp;T)</source>
      <translation>Find &amp;tension</translation>
    </message>
    <message>
      <source>ばねが与える張力と腕の角度を求める</source>
      <translation>Find the tension the spring gives and the arm's angle</translation>
    </message>
    <message>
      <source>初張力に使う(&amp;U)</source>
      <translation>&amp;Use as tension</translation>
    </message>
    <message>
      <source>求めた張力を「回転数・張力」の初張力にする</source>
      <translation>Make the tension found the installation tension of "Speeds, tensions"</translation>
    </message>
    <message>
      <source>テンショナの結果</source>
      <translation>Tensioner result</translation>
    </message>
    <message>
      <source>予圧トルク・自由角・ばね定数・公差・伸びに数を入力してください。</source>
      <translation>Give the preload, free angle, spring rate, tolerance and stretch as numbers.</translation>
    </message>
    <message>
      <source>腕の角度 %1°　張力 %2 N　軸荷重 %3 N</source>
      <translation>Arm angle %1°   Tension %2 N   Shaft load %3 N</translation>
    </message>
    <message>
      <source>最短 %1 mm: %2°・%3 N　最長 %4 mm: %5°・%6 N　腕の動く範囲 %7°</source>
      <translation>Shortest %1 mm: %2°, %3 N   Longest %4 mm: %5°, %6 N   Arm swing %7°</translation>
    </message>
    <message>
      <source>[workspace] の size、split、tab</source>
      <translation>[workspace] size, split, tab</translation>
    </message>
    <message>
      <source>DXF の円をプーリにする - %1</source>
      <translation>DXF circles to pulleys - %1</translation>
    </message>
    <message>
      <source>レイヤ(&amp;L):</source>
      <translation>&amp;Layer:</translation>
    </message>
    <message>
      <source>レイヤ</source>
      <translation>Layer</translation>
    </message>
    <message>
      <source>見つかった円</source>
      <translation>Circles found</translation>
    </message>
    <message>
      <source>ベルトの順（クロスの区間に印）</source>
      <translation>Belt order (crossed spans marked)</translation>
    </message>
    <message>
      <source>円とベルトの順の図</source>
      <translation>Picture of the circles and the belt order</translation>
    </message>
    <message>
      <source>上へ(&amp;U)</source>
      <translation>&amp;Up</translation>
    </message>
    <message>
      <source>選んだプーリを前へ</source>
      <translation>Move the pulley chosen earlier</translation>
    </message>
    <message>
      <source>下へ(&amp;D)</source>
      <translation>&amp;Down</translation>
    </message>
    <message>
      <source>選んだプーリを後ろへ</source>
      <translation>Move the pulley chosen later</translation>
    </message>
    <message>
      <source>外周の順(&amp;H)</source>
      <translation>&amp;Hull order</translation>
    </message>
    <message>
      <source>外周の順にする</source>
      <translation>Order around the hull</translation>
    </message>
    <message>
      <source>描いた順(&amp;F)</source>
      <translation>&amp;File order</translation>
    </message>
    <message>
      <source>図面に描いた順にする</source>
      <translation>Order as drawn</translation>
    </message>
    <message>
      <source>プーリにできない理由</source>
      <translation>Why no pulleys can be made</translation>
    </message>
    <message>
      <source>座標入力にする(&amp;A)</source>
      <translation>To coordin&amp;ates</translation>
    </message>
    <message>
      <source>この順で座標入力にする</source>
      <translation>Make the coordinates in this order</translation>
    </message>
    <message>
      <source>%1: 円 %2 個</source>
      <translation>%1: %2 circles</translation>
    </message>
    <message>
      <source>図面の単位 %1 を mm に直しました。</source>
      <translation>Drawing units %1 converted to mm.</translation>
    </message>
    <message>
      <source>円でないもの、ほかのレイヤの円は読みません（%1）。</source>
      <translation>Circles only are read, and only those of the layer (%1 left out).</translation>
    </message>
    <message>
      <source>ベルト設計</source>
      <translation>Belt design</translation>
    </message>
    <message>
      <source>配置ファイルを開く</source>
      <translation>Open a layout file</translation>
    </message>
    <message>
      <source>配置ファイルに保存</source>
      <translation>Save to a layout file</translation>
    </message>
    <message>
      <source>Kelmo 配置ファイル (*.kelmo)</source>
      <translation>Kelmo layout files (*.kelmo)</translation>
    </message>
    <message>
      <source>初張力 N</source>
      <translation>Tension N</translation>
    </message>
    <message>
      <source>取り付け時の初張力（N）</source>
      <translation>Installation tension (N)</translation>
    </message>
    <message>
      <source>幅 mm</source>
      <translation>Width mm</translation>
    </message>
    <message>
      <source>DXFファイル (*.[Dd][Xx][Ff])</source>
      <translation>DXF files (*.[Dd][Xx][Ff])</translation>
    </message>
    <message>
      <source>すべてのファイル (*)</source>
      <translation>All files (*)</translation>
    </message>
    <message>
      <source>ベルト設計(&amp;B)...	</source>
      <translation>&amp;Belt design...	</translation>
    </message>
    <message>
      <source>ほかに %1 個のファイルが渡されました。最後に渡された&#xd;
%2&#xd;
を開きます。</source>
      <translation>%1 more files were handed over. The last one handed over,&#xd;
%2&#xd;
is opened.</translation>
    </message>
    <message>
      <source>ファイルを受け渡すためのソケットの場所に、ほかのものがあります。&#xd;
%1&#xd;
ほかの起動からはファイルを受け取れません。取り除いてから起動し直してください。</source>
      <translation>Something else is where the socket for handing over files goes.&#xd;
%1&#xd;
Files cannot be taken from other starts. Remove it and start again.</translation>
    </message>
    <message>
      <source>すでに起動されています。</source>
      <translation>Kelmo is already running.</translation>
    </message>
  </context>
</TS>
