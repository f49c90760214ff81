// The page's own words, outside the game's picture: Japanese for a browser
// whose preferred language is Japanese, English for every other. The
// picture itself is the game's and stays as it is.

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
  },
};

// "ja" when the first language the browser asks for is Japanese.
export function pageLanguage(languages) {
  const first = (languages && languages[0]) || '';
  return first.toLowerCase().split('-')[0] === 'ja' ? 'ja' : 'en';
}

// Puts the words of a language into every [data-word] element and sets the
// document's language to match. A line that names a key or a click has a
// word of its own for touch screens (reopenLine, reopenTouch); a {name}
// in a word takes the element's data-name.
export function applyWords(document, language, touch) {
  const table = words[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-word]')) {
    let name = element.dataset.word;
    const touchName = name.replace(/Line$/, 'Touch');
    if (touch && touchName !== name && touchName in table) name = touchName;
    element.textContent = table[name].replace(/\{(\w+)\}/g, (_, key) => element.dataset[key] ?? '');
  }
}
