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
  },
};

// "ja" when the first language the browser asks for is Japanese.
export function pageLanguage(languages) {
  const first = (languages && languages[0]) || '';
  return first.toLowerCase().split('-')[0] === 'ja' ? 'ja' : 'en';
}

// Puts the words of a language into every [data-word] element and sets the
// document's language to match.
export function applyWords(document, language, touch) {
  const table = words[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-word]')) {
    let name = element.dataset.word;
    if (name === 'reopenLine' && touch) name = 'reopenTouch';
    element.textContent = table[name];
  }
}
