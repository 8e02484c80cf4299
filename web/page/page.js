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
const selects = { style: field('style'), grosze: field('grosze'), currency: field('currency') };

await init();
fillChoices();
amount.disabled = false;
document.documentElement.classList.add('ready');
amount.focus();

amount.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    convert();
  }
});
// Leaving the field converts, as in the window; only a changed text, so that
// Tab through the page does not convert the same amount again. A refusal
// then keeps the focus where it went: the window puts it back, but a page
// must not hold the keyboard in one field.
amount.addEventListener('change', () => convert({ leaving: true }));
field('copy').addEventListener('click', copy);
for (const select of Object.values(selects)) {
  select.addEventListener('change', () => {
    allowStyles();
    if (result.value) convert();
  });
}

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

function convert({ leaving = false } = {}) {
  const text = amount.value;
  try {
    const wording = words(text, chosen());
    amount.value = normalise(text, { separator: SEPARATOR });
    result.value = wording;
    refuse('');
    status.textContent = '';
    announcement.textContent = wording;
    if (autoCopy.checked) copy();
  } catch (error) {
    if (!(error instanceof InvalidAmount || error instanceof AmountOutOfRange)) throw error;
    refuse(error.message);
    if (!leaving) amount.select();
  }
}

function refuse(message) {
  refusal.textContent = message;
  if (message) amount.setAttribute('aria-invalid', 'true');
  else amount.removeAttribute('aria-invalid');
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
