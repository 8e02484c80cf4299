// The page: an amount typed with the decimal comma, converted on Enter or
// when the field is left, as the Numvox window converts it.
import { init, words, normalise, choices, InvalidAmount, AmountOutOfRange } from './numvox.js';

const SEPARATOR = ',';

// Polish names of the core's choices; a choice the core gains before this
// table does is shown by its own name and summary.
const LABELS = {
  style: { classic: 'klasyczny (jak w okienku)', standard: 'gramatyczny' },
  grosze: { digits: 'cyframi (45/100)', words: 'słownie' },
  join: { none: 'bez „i”', i: '„i” przed groszami' },
  zero: { write: 'pisane (00/100)', omit: 'pominięte' },
  case: { lower: 'mała', capital: 'wielka' },
  sign: { refuse: 'poza zakresem', minus: 'z „minus”' },
  letters: { polish: 'polskie', ascii: 'bez polskich znaków' },
};
// And of the kinds the page has no list of its own for: each gets one, after
// those of index.html, labelled so or by the kind's own name.
const KIND_LABELS = { join: 'Spójnik', zero: 'Zero groszy', case: 'Pierwsza litera', sign: 'Kwota ujemna', letters: 'Litery' };

const field = (id) => document.getElementById(id);
const amount = field('amount');
const result = field('words');
const refusal = field('refusal');
const status = field('status');
const announcement = field('announce');
const autoCopy = field('auto-copy');
const copyButton = field('copy');
const panel = document.querySelector('.panel');

await init();
const selects = listChoices();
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
// A refused amount too: another sign may take it, or its message change.
for (const select of Object.values(selects)) {
  select.addEventListener('change', () => {
    allowStyles();
    if (result.value || refusal.textContent) convert();
  });
}
// A narrower page wraps the words onto more lines.
window.addEventListener('resize', fitWords);

// A list for every kind of the core's: index.html's, or one made here.
function listChoices() {
  const lists = {};
  for (const kind of Object.keys(choices())) {
    lists[kind] = field(kind) ?? newList(kind);
  }
  return lists;
}

function newList(kind) {
  const span = document.createElement('span');
  span.className = 'choice';
  const label = document.createElement('label');
  label.htmlFor = kind;
  label.textContent = KIND_LABELS[kind] ?? kind;
  const select = document.createElement('select');
  select.id = kind;
  span.append(label, ' ', select);
  panel.append(span);
  return select;
}

function fillChoices() {
  for (const [kind, select] of Object.entries(selects)) {
    for (const { name, summary } of choices()[kind]) {
      select.add(new Option(LABELS[kind]?.[name] ?? `${name} (${summary})`, name));
    }
  }
  allowStyles();
}

// A style that does not go with the other choices (the classic wording is
// the złoty's, and the window's word for word, without forms) is disabled,
// as the core says when asked.
function allowStyles() {
  for (const option of selects.style.options) {
    option.disabled = !goesWith({ ...chosen(), style: option.value });
  }
  if (selects.style.selectedOptions[0]?.disabled) {
    selects.style.value = [...selects.style.options].find((option) => !option.disabled).value;
  }
}

function goesWith(options) {
  try {
    words('0', options);
    return true;
  } catch (error) {
    if (error instanceof RangeError) return false;
    throw error;
  }
}

function chosen() {
  const options = { separator: SEPARATOR };
  for (const [kind, select] of Object.entries(selects)) options[kind] = select.value;
  return options;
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
