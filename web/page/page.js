// The page: an amount typed with the decimal comma, converted on Enter or
// when the field is left, as the Numvox window converts it.
import { init, words, normalise, choices, InvalidAmount, AmountOutOfRange } from './numvox.js';

const SEPARATOR = ',';

// Polish names of the core's choices; a choice the core gains before this
// table does is shown by its own name and summary.
const LABELS = {
  style: { classic: 'klasyczny (jak w okienku)', standard: 'gramatyczny' },
  grosze: { digits: 'cyframi (45/100)', words: 'słownie' },
};

const field = (id) => document.getElementById(id);
const amount = field('amount');
const result = field('words');
const refusal = field('refusal');
const status = field('status');
const announcement = field('announce');
const autoCopy = field('auto-copy');
const copyButton = field('copy');
const selects = { style: field('style'), grosze: field('grosze'), currency: field('currency') };

await init();
fillChoices();
amount.disabled = false;
document.documentElement.classList.add('ready');
amount.focus();

// After Enter the amount is selected, converted or refused, so that the next
// one typed replaces it, as in the window.
amount.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    convert();
    amount.select();
  }
});
// Leaving the field converts, as in the window; only a changed text, so that
// Tab through the page does not convert the same amount again. A refusal
// then keeps the focus where it went: the window puts it back, but a page
// must not hold the keyboard in one field.
amount.addEventListener('change', convert);
copyButton.addEventListener('click', copy);
for (const select of Object.values(selects)) {
  select.addEventListener('change', () => {
    allowStyles();
    if (result.value) convert();
  });
}
// A narrower page wraps the words onto more lines.
window.addEventListener('resize', fitWords);

function fillChoices() {
  for (const [kind, select] of Object.entries(selects)) {
    for (const { name, summary } of choices()[kind]) {
      select.add(new Option(LABELS[kind]?.[name] ?? `${name} (${summary})`, name));
    }
  }
  allowStyles();
}

// A style that does not go with the chosen currency (the classic wording is
// the złoty's) is disabled, as the core says when asked.
function allowStyles() {
  for (const option of selects.style.options) {
    option.disabled = !goesWith(option.value, selects.currency.value);
  }
  if (selects.style.selectedOptions[0]?.disabled) {
    selects.style.value = [...selects.style.options].find((option) => !option.disabled).value;
  }
}

function goesWith(style, currency) {
  try {
    words('0', { style, currency });
    return true;
  } catch (error) {
    if (error instanceof RangeError) return false;
    throw error;
  }
}

function chosen() {
  return { separator: SEPARATOR, style: selects.style.value, grosze: selects.grosze.value, currency: selects.currency.value };
}

function convert() {
  const text = amount.value;
  // An empty field holds no amount to refuse, as in the window: nothing is
  // converted or said, and the words stay as they were.
  if (/^ *$/.test(text)) {
    refuse('');
    return;
  }
  try {
    const wording = words(text, chosen());
    amount.value = normalise(text, { separator: SEPARATOR });
    refuse('');
    showWords(wording);
    if (autoCopy.checked) copy();
  } catch (error) {
    if (!(error instanceof InvalidAmount || error instanceof AmountOutOfRange)) throw error;
    refuse(error.message);
    // The page keeps a refused text to be mended, where the window empties
    // it; so the earlier words go, lest they be read or copied as its words.
    showWords('');
  }
}

function refuse(message) {
  refusal.textContent = message;
  if (message) amount.setAttribute('aria-invalid', 'true');
  else amount.removeAttribute('aria-invalid');
}

function showWords(wording) {
  result.value = wording;
  announcement.textContent = wording;
  status.textContent = '';
  copyButton.disabled = !wording;
  fitWords();
}

// The words field grows to show the whole wording, however many lines it
// wraps to: a tail scrolled out of a two-line field goes unread. Empty, it
// has its two rows, unmeasured: measuring would lay out at once whatever the
// amount field holds, a refused megabyte of text too.
function fitWords() {
  result.style.height = '';
  if (result.value) result.style.height = `${result.scrollHeight + result.offsetHeight - result.clientHeight}px`;
}

async function copy() {
  if (!result.value) return;
  try {
    await navigator.clipboard.writeText(result.value);
    status.textContent = 'Skopiowano do schowka';
  } catch {
    status.textContent = 'Schowek jest niedostępny: nic nie skopiowano';
  }
}
