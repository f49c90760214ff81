// The page's own words, outside the game's picture: Japanese for a browser
// whose preferred language is Japanese, English for every other. The
// picture itself is the game's and stays as it is.

// The game's name, the same in every language.
export const gameName = 'ぽこりん　ぺたらん';

export const words = {
  en: {
    closedSign: 'Closed',
    closedLine: 'The shop has closed for today.',
    reopenLine: 'Press Space or click to open it again.',
    reopenTouch: 'Tap to open it again.',
    grip: 'grip',
    handBack: 'hand back',
    open: 'open',
    close: 'close',
    fullScreen: 'Full screen',
    loadFailed: 'The game could not load',
    moduleMissing: 'The game module pompel.wasm is missing (HTTP {status}).',
    moduleUnreachable: 'The game module pompel.wasm could not be fetched: no answer.',
    moduleDamaged: 'The game module pompel.wasm is damaged.',
    atlasMissing: 'The glyph file glyphs.atlas is missing (HTTP {status}).',
    atlasUnreachable: 'The glyph file glyphs.atlas could not be fetched: no answer.',
    atlasDamaged: 'The glyph file glyphs.atlas is damaged.',
    noWasm: 'This browser cannot run WebAssembly.',
    retryLine: 'Press Space or click to try again.',
    retryTouch: 'Tap to try again.',
    picture: "The game's picture",
    newsTitle: 'The title. Best takings: {figure} yen. Space opens the shop.',
    newsOpen: 'The shop is open for {figure} seconds.',
    newsPaid: '{count} handed back for {figure} yen. Takings: {takings} yen.',
    newsBurst: 'Burst! {count} handed back for {figure} yen. Takings: {takings} yen.',
    newsTimeLeft: '{figure} seconds left.',
    newsClosing: 'Closing time. Takings: {takings} yen.',
    newsClosingBest: 'Closing time. Takings: {takings} yen, a new best!',
  },
  ja: {
    closedSign: '閉店',
    closedLine: '本日の営業は終了しました。',
    reopenLine: '[Space]キーかクリックで開店',
    reopenTouch: 'タップで開店',
    grip: 'にぎる',
    handBack: 'わたす',
    open: '開店',
    close: '閉店',
    fullScreen: '全画面',
    loadFailed: 'ゲームを読み込めません',
    moduleMissing: 'ゲーム本体 pompel.wasm が見つかりません（HTTP {status}）。',
    moduleUnreachable: 'ゲーム本体 pompel.wasm を取得できません。応答がありません。',
    moduleDamaged: 'ゲーム本体 pompel.wasm が壊れています。',
    atlasMissing: '文字のファイル glyphs.atlas が見つかりません（HTTP {status}）。',
    atlasUnreachable: '文字のファイル glyphs.atlas を取得できません。応答がありません。',
    atlasDamaged: '文字のファイル glyphs.atlas が壊れています。',
    noWasm: 'このブラウザーでは WebAssembly を実行できません。',
    retryLine: '[Space]キーかクリックでもう一度',
    retryTouch: 'タップでもう一度',
    picture: 'ゲームの画面',
    newsTitle: 'タイトル画面。最高売上 {figure} 円。[Space]キーで開店',
    newsOpen: '開店しました。営業は {figure} 秒です。',
    newsPaid: '{count} 台お渡し、代金 {figure} 円。売上 {takings} 円。',
    newsBurst: 'パンク！{count} 台お渡し、代金 {figure} 円。売上 {takings} 円。',
    newsTimeLeft: '残り {figure} 秒。',
    newsClosing: '終業時間。売上 {takings} 円。',
    newsClosingBest: '終業時間。売上 {takings} 円、最高売上を更新しました！',
  },
};

// "ja" when the first language the browser asks for is Japanese.
export function pageLanguage(languages) {
  const first = (languages && languages[0]) || '';
  return first.toLowerCase().split('-')[0] === 'ja' ? 'ja' : 'en';
}

// A word with each {name} in it replaced by values[name].
function filled(word, values) {
  return word.replace(/\{(\w+)\}/g, (_, key) => String(values[key] ?? ''));
}

// Puts the words of a language into every [data-word] element, and into the
// accessible name of every [data-label] one, and sets the document's
// language to match. A line that names a key or a click has a word of its
// own for touch screens (reopenLine, reopenTouch); a {name} in a word takes
// the element's data-name.
export function applyWords(document, language, touch) {
  const table = words[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-word]')) {
    let name = element.dataset.word;
    const touchName = name.replace(/Line$/, 'Touch');
    if (touch && touchName !== name && touchName in table) name = touchName;
    element.textContent = filled(table[name], element.dataset);
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', table[element.dataset.label]);
  }
}

// The words of the game's news, by the number of its kind (as
// src/shift/shift_news.h numbers them).
const newsWords = [undefined, 'newsTitle', 'newsOpen', 'newsPaid', 'newsBurst', 'newsTimeLeft', 'newsClosing',
  'newsClosingBest'];

// The game's news in the page's language: a kind, and its figures.
export function newsText(language, kind, figures) {
  const name = newsWords[kind];
  return name ? filled(words[language][name], figures) : '';
}
