// The samples on Web Audio. The browser lets a page sound only after the visitor's first click or key,
// so the audio context is made then; a play before it is silent. Every play starts a buffer of its own
// at its volume, so plays overlap as on a mixer's free channels. While the sound output has let go of
// the device, the context is suspended, so the page does no audio work.

export class PageAudio {
  constructor() {
    this.context = null;
    this.suspended = false;
    this.sounding = 0;
    this.samples = [null]; // id -> { name, bytes, buffer }
    this.started = {}; // started buffers per sample file, read by the tests
    this.lastVolume = 0; // the volume of the last buffer started, for the tests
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
    if (this.context.state === 'suspended' && !this.suspended) {
      this.context.resume();
    }
  }

  suspend() {
    this.suspended = true;
    this.context?.suspend();
  }

  resume() {
    this.suspended = false;
    this.context?.resume();
  }

  playing() {
    return this.sounding > 0;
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

  // The volume runs from 1 to 100 percent.
  play(id, volume) {
    const sample = this.samples[id];
    if (!sample || !sample.buffer || this.context === null) {
      return;
    }
    const source = this.context.createBufferSource();
    source.buffer = sample.buffer;
    const level = this.context.createGain();
    level.gain.value = volume / 100;
    source.connect(level).connect(this.context.destination);
    ++this.sounding;
    source.onended = () => { --this.sounding; };
    source.start();
    this.started[sample.name] = (this.started[sample.name] ?? 0) + 1;
    this.lastVolume = volume;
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
