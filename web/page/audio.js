// The samples on Web Audio. The browser lets a page sound only after the visitor's first click or key,
// so the audio context is made then; a play before it is silent. Every play starts a buffer of its own,
// so plays overlap as on a mixer's free channels.

export class PageAudio {
  constructor() {
    this.context = null;
    this.samples = [null]; // id -> { name, bytes, buffer }
    this.started = {}; // started buffers per sample file, read by the tests
    const unlock = () => this.unlock();
    for (const type of ['pointerdown', 'keydown', 'touchend']) {
      window.addEventListener(type, unlock, { capture: true, passive: true });
    }
  }

  unlock() {
    if (this.context === null) {
      this.context = new AudioContext();
      for (const sample of this.samples) {
        this.decode(sample);
      }
    }
    if (this.context.state === 'suspended') {
      this.context.resume();
    }
  }

  decode(sample) {
    if (sample && this.context !== null && !sample.buffer && !sample.decoding) {
      sample.decoding = true;
      this.context.decodeAudioData(sample.bytes.slice().buffer).then(
        (buffer) => { sample.buffer = buffer; },
        () => { sample.buffer = null; });
    }
  }

  load(name, bytes) {
    const sample = { name, bytes, buffer: null, decoding: false };
    this.samples.push(sample);
    this.decode(sample);
    return this.samples.length - 1;
  }

  play(id) {
    const sample = this.samples[id];
    if (!sample || !sample.buffer || this.context === null || this.context.state !== 'running') {
      return;
    }
    const source = this.context.createBufferSource();
    source.buffer = sample.buffer;
    source.connect(this.context.destination);
    source.start();
    this.started[sample.name] = (this.started[sample.name] ?? 0) + 1;
  }

  release(id) {
    this.samples[id] = null;
  }

  close() {
    this.samples = [null];
  }

  // The system beep: a short soft tone.
  beep() {
    if (this.context === null || this.context.state !== 'running') {
      return;
    }
    const tone = this.context.createOscillator();
    const level = this.context.createGain();
    level.gain.value = 0.1;
    tone.frequency.value = 880;
    tone.connect(level).connect(this.context.destination);
    tone.start();
    tone.stop(this.context.currentTime + 0.08);
  }
}
