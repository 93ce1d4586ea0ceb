#include "calc/explain.h"

#include "formula/molarmass.h"
#include "formula/normality.h"
#include "formula/parser.h"
#include "text/errors.h"
#include "text/roundedtext.h"
#include "text/subscripts.h"
#include "text/trim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace {

using enum ResultField;

constexpr std::size_t FieldCount = ResultFieldCount;

std::string_view caption(ResultField field)
{
    return ResultFieldRow(field).Caption;
}

// Joins its parts into one line.
std::string cat(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string line;
    line.reserve(size);
    for (std::string_view part : parts)
        line += part;
    return line;
}

struct Quiet : MessageReporter {
    void showMessage(std::string_view, std::string_view, MessageIcon) override { }
};

// A formula as the working shows it, and its element counts.
struct Molecule {
    Molecule(std::string_view plainFormula, std::string_view side)
        : Side(side)
        , Plain(plainFormula)
        , Shown(DigitsToSubscripts(plainFormula))
        , Atoms(ParseFormula(plainFormula, quiet))
        , Empty(plainFormula.empty())
    {
    }

    // Why the molecular weight came to 0, or empty when nothing explains it.
    std::string zeroReason(const TElements &elements) const { return ZeroWeightReason(Plain, Side, elements); }

    std::string_view Side;
    std::string Plain;
    std::string Shown;
    Quiet quiet;
    TMoleculeAtoms Atoms;
    bool Empty;
};

// What the press showed, read off its change list: the last text of every
// field it wrote, the unit labels, and its messages in order.
struct Shown {
    explicit Shown(const TConcentrationOutput &output)
    {
        for (const TWindowChange &change : output.Changes) {
            if (const auto *result = std::get_if<TShowResult>(&change))
                texts[std::size_t(result->Field)] = result->Text;
            else if (const auto *unit = std::get_if<TShowUnit>(&change))
                units[std::size_t(unit->Label)] = unit->Text;
            else if (const auto *message = std::get_if<TShowMessage>(&change))
                messages.push_back(message);
            else if (const auto *focus = std::get_if<TFocusInput>(&change))
                focused = focus->Field;
        }
    }

    bool wrote(ResultField field) const { return texts[std::size_t(field)].has_value(); }
    std::string_view text(ResultField field) const
    {
        const auto &shown = texts[std::size_t(field)];
        return shown ? std::string_view(*shown) : std::string_view();
    }
    std::string_view unit(UnitLabel label) const { return units[std::size_t(label)]; }

    std::array<std::optional<std::string>, FieldCount> texts;
    std::array<std::string, std::size_t(UnitLabel::QtySolvent) + 1> units;
    std::vector<const TShowMessage *> messages;
    std::optional<InputField> focused;
};

std::int32_t plus(std::int32_t decimals, std::int32_t more)
{
    return std::int32_t(
        std::min<std::int64_t>(std::int64_t(decimals) + more, std::numeric_limits<std::int32_t>::max()));
}

bool readsAsNumber(std::string_view text, const NumberFormat &format)
{
    try {
        TextToFloat(text, format);
        return true;
    } catch (const ConvertError &) {
        return false;
    }
}

class Explanation {
public:
    Explanation(const TComputePress &press, const TElements &elements)
        : m_press(press)
        , m_input(press.Input)
        , m_settings(press.Settings)
        , m_values(press.Values)
        , m_elements(elements)
        , m_shown(press.Output)
        , m_kind(press.Input.SoluteKind)
        , m_solute(SubscriptsToDigits(press.Input.SoluteFormula), "solute")
        , m_solvent(SubscriptsToDigits(SolventFormulaText(press.Input, press.Settings.UseFormulas)), "solvent")
    {
    }

    std::vector<std::string> lines()
    {
        m_lines.reserve(48);
        add(cat({ "Last Compute: ", heading() }));
        blank();
        add("Inputs");
        if (!inputs())
            return m_lines;
        if (!m_shown.wrote(SolventMolWeight)) {
            add("Compute stopped before writing any result");
            return m_lines;
        }
        add(cat({ "Solvent: ", solventName(), " (", m_solvent.Empty ? "no formula" : m_solvent.Shown, ")" }));
        blank();
        add(cat({ "Molecular weights, from atomic masses rounded to ", decimalsText(m_settings.AtomDecimals) }));
        add(weightLine(m_solvent, SolventMolWeight, "Solvent"));
        if (!m_shown.wrote(SoluteMolWeight)) {
            soluteStop();
            messages();
            assumptions();
            return m_lines;
        }
        add(weightLine(m_solute, SoluteMolWeight, "Solute"));
        composition();
        blank();
        add("Results, in the window's order");
        for (const ResultField field : ResultsInWindowOrder)
            add(resultLine(field));
        messages();
        assumptions();
        return m_lines;
    }

private:
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    void blank() { m_lines.emplace_back(); }

    // A number the press worked with but the window does not show.
    std::string number(double value, std::int32_t decimals) const
    {
        std::string text = RoundedText(value, decimals, m_press.Format.DecimalSeparator);
        return text.empty() ? std::string("no value") : text;
    }
    std::string number(double value) const { return number(value, m_settings.ResultDecimals); }

    std::string decimalsText(std::int32_t decimals) const
    {
        return decimals == 0 ? std::string("whole numbers") : cat({ std::to_string(decimals), " decimals" });
    }

    // An atomic mass as rounded for the sum, with all its decimals: 16.00.
    std::string massText(double mass) const
    {
        const std::int32_t decimals = m_settings.AtomDecimals;
        const double rounded = RoundToDecimals(mass, decimals);
        if (decimals >= 0 && decimals <= 17 && std::isfinite(rounded)) {
            std::array<char, 400> buffer {};
            const auto result = std::to_chars(
                buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, decimals);
            if (result.ec == std::errc()) {
                std::string text(buffer.data(), result.ptr);
                if (const std::size_t point = text.find('.'); point != std::string::npos)
                    text.replace(point, 1, m_press.Format.DecimalSeparator);
                return text;
            }
        }
        return number(rounded, decimals);
    }

    std::string field(ResultField result, std::string_view unit = {}) const
    {
        return unit.empty() ? std::string(m_shown.text(result)) : cat({ m_shown.text(result), " ", unit });
    }
    std::string amount(ResultField result, UnitLabel label) const { return field(result, m_shown.unit(label)); }
    std::string typed(const std::string &text, std::string_view unit) const
    {
        return cat({ TrimmedBlanks(text), " ", unit });
    }
    std::string volume() const { return typed(m_input.SolventVolume, "L"); }
    std::string soluteWeight() const { return field(SoluteMolWeight, "g/mol"); }
    std::string solventGrams() const { return number(m_values.SolventMass, m_settings.DensityDecimals) + " g"; }

    std::string heading() const
    {
        std::string text = m_solute.Empty ? std::string("no solute") : m_solute.Shown;
        if (m_input.SoluteTypeIndex != 0)
            text += cat({ " (", m_input.SoluteTypeText, ")" });
        return cat({ text, " in ", m_input.SolventListText.empty() ? "no solvent" : m_input.SolventListText });
    }

    std::string_view solventName() const
    {
        return m_settings.UseFormulas && !m_input.SolventIsCustom ? m_input.SolventName : m_input.SolventListText;
    }

    // The inputs in the order Compute reads them, up to a fault; false when
    // the press stopped at one.
    bool inputs()
    {
        if (m_solute.Empty)
            return stopAtInput("Solute formula: empty");
        add(cat({ "Solute formula: ", m_solute.Shown }));
        struct Read {
            InputField field;
            const char *name;
            const std::string &text;
            std::string_view unit;
        };
        std::vector<Read> reads;
        if (KindRow(m_kind).ReadsDensity)
            reads.push_back({ InputField::SoluteDensity, "Solute density", m_input.SoluteDensity, "g/ml" });
        reads.push_back({ InputField::SoluteQty, "Quantity", m_input.SoluteQty, "" });
        reads.push_back({ InputField::SolventDensity, "Solvent density", m_input.SolventDensity, "g/ml" });
        reads.push_back({ InputField::SolventVolume, "Solvent volume", m_input.SolventVolume, "L" });

        bool readFault = !m_press.ReadError.empty();
        for (const Read &read : reads) {
            std::string name = read.name;
            std::string_view unit = read.unit;
            if (read.field == InputField::SoluteQty) {
                name += cat({ ": ", KindRow(m_kind).ListText });
                unit = QuantityUnitName(m_kind, m_input.SoluteUnitIndex);
            } else {
                name += ":";
            }
            if (readFault && !readsAsNumber(read.text, m_press.Format)) {
                add(cat({ name, " ", m_press.ReadError }));
                add("Compute stopped here, before writing any result, and the error report showed the message");
                add("No result field was written: every result keeps its value from before");
                return false;
            }
            if (m_shown.focused == read.field) {
                const std::string_view text = TrimmedBlanks(read.text);
                return stopAtInput(
                    text.empty() ? cat({ name, " empty" }) : cat({ name, " ", text, " ", unit, " is not above 0" }));
            }
            add(cat({ name, " ", typed(read.text, unit) }));
        }
        if (readFault) {
            add(cat({ "Compute stopped at a number it could not read: ", m_press.ReadError }));
            add("No result field was written: every result keeps its value from before");
            return false;
        }
        return true;
    }

    bool stopAtInput(std::string line)
    {
        add(std::move(line));
        const std::string_view message
            = m_shown.messages.empty() ? std::string_view() : std::string_view(m_shown.messages.front()->Text);
        add(cat({ "Compute stopped here with the message \"", message, "\" and put the cursor in that field" }));
        add("No result field was written: every result keeps its value from before");
        return false;
    }

    std::string weightLine(const Molecule &molecule, ResultField result, std::string_view side) const
    {
        const std::string_view name = molecule.Empty ? side : std::string_view(molecule.Shown);
        const std::string_view shown = m_shown.text(result);
        const double weight = result == SoluteMolWeight ? m_values.SoluteMolWeight : m_values.SolventMolWeight;
        if (weight == 0.0) {
            const std::string reason = molecule.zeroReason(m_elements);
            return cat({ name, ": ", reason.empty() ? "no element counted" : reason, ", so the molecular weight is ",
                shown, " g/mol" });
        }
        std::string line = cat({ name, ":" });
        const TMoleculeAtoms &atoms = molecule.Atoms;
        for (std::int32_t i = 1; i <= atoms.Count && std::size_t(i) < atoms.Atoms.size(); ++i) {
            const TElementCount &entry = atoms.Atoms[std::size_t(i)];
            const TElement *element = FindElement(m_elements, entry.Symbol);
            line += cat({ i == 1 ? " " : " + ", entry.Symbol, " ", std::to_string(entry.Count), " × ",
                element ? massText(element->AtomicMass) : "no value" });
        }
        return shown.empty() ? cat({ line, ": no value" }) : cat({ line, " = ", shown, " g/mol" });
    }

    void composition()
    {
        blank();
        add(cat({ "Composition of ", m_solute.Shown, " by mass" }));
        const double weight = m_values.SoluteMolWeight;
        if (!(weight > 0.0 && std::isfinite(weight))) {
            add(cat({ "no value: ", soluteWeightReason() }));
            return;
        }
        const TMoleculeAtoms &atoms = m_solute.Atoms;
        for (std::int32_t i = 1; i <= atoms.Count && std::size_t(i) < atoms.Atoms.size(); ++i) {
            const TElementCount &entry = atoms.Atoms[std::size_t(i)];
            const TElement *element = FindElement(m_elements, entry.Symbol);
            if (!element)
                continue;
            const double share
                = double(entry.Count) * RoundToDecimals(element->AtomicMass, m_settings.AtomDecimals) / weight * 100;
            add(cat({ entry.Symbol, ": ", std::to_string(entry.Count), " × ", massText(element->AtomicMass), " / ",
                m_shown.text(SoluteMolWeight), " × 100 = ", number(share), " %" }));
        }
    }

    void soluteStop()
    {
        const bool badCharacter = std::any_of(m_shown.messages.begin(), m_shown.messages.end(),
            [](const TShowMessage *message) { return message->Caption == "Molecule error"; });
        if (badCharacter) {
            add(cat({ "Solute formula ", m_solute.Shown, ": Compute stopped here with the message \"",
                m_shown.messages.back()->Text, "\"; a formula holds only letters, digits, ( ) and [ ]" }));
        } else {
            add(cat({ "Solute formula ", m_solute.Shown, ": Compute stopped here because ",
                m_solute.zeroReason(m_elements), "; it cleared the normality and disabled it" }));
        }
        std::string written;
        for (std::size_t i = 0; i < FieldCount; ++i) {
            if (m_shown.texts[i])
                written += cat({ written.empty() ? "" : ", ", ResultFields[i].Caption });
        }
        add(cat({ "Written by this press: ", written, "; every other result field keeps its value from before" }));
    }

    bool kindUsesWeight() const { return m_kind == QuantityKind::Mass || m_kind == QuantityKind::Volume; }

    std::string soluteWeightReason() const
    {
        if (!std::isfinite(m_values.SoluteMolWeight))
            return "the solute's molecular weight has no value";
        const std::string reason = m_solute.zeroReason(m_elements);
        return reason.empty() ? std::string("the solute's molecular weight is 0")
                              : cat({ "the solute's molecular weight is 0 because ", reason });
    }

    std::string solventWeightReason() const
    {
        if (!std::isfinite(m_values.SolventMolWeight))
            return "the solvent's molecular weight has no value";
        const std::string reason = m_solvent.zeroReason(m_elements);
        return reason.empty() ? std::string("the solvent's molecular weight is 0")
                              : cat({ "the solvent's molecular weight is 0 because ", reason });
    }

    // Why a result has no value: the first missing number it depends on.
    std::string emptyReason(ResultField result) const
    {
        if (result == VolPercent && !KindRow(m_kind).ReadsDensity)
            return "the quantity is not a volume";
        if (result == Normality) {
            if (m_input.SoluteTypeIndex == 0)
                return "the characteristic is none; only acids and bases have a normality";
            if (AcidBaseGroups(m_input.SoluteTypeText, plainSolute()) == 0)
                return cat({ "no ", m_input.SoluteTypeText, " group is recognised in ", m_solute.Shown });
        }
        const bool soluteWeightKnown = m_values.SoluteMolWeight != 0.0 && std::isfinite(m_values.SoluteMolWeight);
        const bool needsSoluteWeight = result == Concentration || result == SoluteMass || result == MassPercent
            || result == MassVolPercent
            || (kindUsesWeight()
                && (result == QtySolute || result == Molarity || result == Molality || result == MolFractSolute
                    || result == MolPercent || result == Normality));
        if (needsSoluteWeight && !soluteWeightKnown)
            return soluteWeightReason();
        const bool solventWeightKnown = m_values.SolventMolWeight != 0.0 && std::isfinite(m_values.SolventMolWeight);
        if ((result == QtySolvent || result == MolFractSolute || result == MolPercent) && !solventWeightKnown)
            return solventWeightReason();
        if (result == Molality && m_values.SolventMass == 0.0)
            return cat({ "the solvent mass is 0 g after rounding to ", decimalsText(m_settings.DensityDecimals) });
        return "the numbers on the way are too large or too small for one";
    }

    std::string plainSolute() const { return SubscriptsToDigits(m_input.SoluteFormula); }

    // "= <base value> <base unit>", and the field's text when it shows another unit.
    std::string inUnit(double base, std::string_view baseUnit, ResultField result, std::string_view unit) const
    {
        std::string text = cat({ number(base), " ", baseUnit });
        if (unit != baseUnit || text != field(result, unit))
            text += cat({ " = ", field(result, unit) });
        return text;
    }

    std::string resultLine(ResultField result) const
    {
        if (m_shown.text(result).empty())
            return cat({ caption(result), ": no value: ", emptyReason(result) });
        const std::string solute = amount(QtySolute, UnitLabel::QtySolute);
        const std::string solvent = amount(QtySolvent, UnitLabel::QtySolvent);
        const std::string_view head = caption(result);
        switch (result) {
        case QtySolute:
            return cat({ head, " = molarity × solution volume = ", field(Molarity, "M"), " × ", volume(), " = ",
                inUnit(m_values.SoluteMoles, "mol", result, m_shown.unit(UnitLabel::QtySolute)) });
        case QtySolvent:
            return cat({ head, " = mass of solvent / molecular weight of solvent = ", solventGrams(), " / ",
                field(SolventMolWeight, "g/mol"), " = ",
                inUnit(m_values.SolventMoles, "mol", result, m_shown.unit(UnitLabel::QtySolvent)) });
        case SoluteMass:
            return cat({ head, " = concentration × solution volume = ", concentration(), " × ", volume(), " = ",
                inUnit(m_values.SoluteMass, "g", result, m_shown.unit(UnitLabel::SoluteMass)) });
        case SolventMass: {
            std::string line = cat(
                { head, " = density × volume × 1000 ml/L in g rounded to ", decimalsText(m_settings.DensityDecimals),
                    " = ", typed(m_input.SolventDensity, "g/ml"), " × ", volume(), " × 1000 ml/L = ", solventGrams() });
            const std::string shown = amount(SolventMass, UnitLabel::SolventMass);
            if (shown != solventGrams())
                line += cat({ " = ", shown });
            return line;
        }
        case MolFractSolute:
            return cat({ head, " = amount of solute / (amount of solute + amount of solvent) = ", solute, " / (",
                solute, " + ", solvent, ") = ", field(result) });
        case Concentration: {
            const std::string_view unit = ConcentrationUnitName(m_input.ConcentrationUnitIndex);
            return cat({ head, " = molarity × molecular weight of solute = ", field(Molarity, "M"), " × ",
                soluteWeight(), " = ", inUnit(m_values.SolutionConcentration, "g/L", result, unit) });
        }
        case Molarity:
            return molarityLine();
        case Molality:
            return cat({ head, " = amount of solute / mass of solvent = ", solute, " / ",
                number(m_values.SolventMass / 1000, plus(m_settings.DensityDecimals, 3)),
                " kg = ", field(result, "m") });
        case Normality:
            return cat({ head, " = ", m_input.SoluteTypeText,
                " groups × molarity = ", std::to_string(AcidBaseGroups(m_input.SoluteTypeText, plainSolute())), " × ",
                field(Molarity, "M"), " = ", field(result, "N") });
        case MolPercent:
            return cat({ head, " = 100 × amount of solute / (amount of solute + amount of solvent) = 100 × ", solute,
                " / (", solute, " + ", solvent, ") = ", field(result, "%") });
        case MassPercent: {
            const std::string mass = amount(SoluteMass, UnitLabel::SoluteMass);
            return cat({ head, " = mass of solute / (mass of solute + mass of solvent) × 100 = ", mass, " / (", mass,
                " + ", solventGrams(), ") × 100 = ", field(result, "%") });
        }
        case VolPercent: {
            const std::string litres = number(m_values.SoluteQuantity, plus(m_settings.ResultDecimals, 3)) + " L";
            return cat({ head, " = solute volume / (solute volume + solvent volume) × 100 = ", litres, " / (", litres,
                " + ", volume(), ") × 100 = ", field(result, "%") });
        }
        case MassVolPercent: {
            const std::string grams = number(m_values.SolutionConcentration) + " g/L";
            if (m_settings.MassVolumeUnit == "mg/dl")
                return cat({ head, " = mg of solute per 100 ml of solution = concentration × 1000 / 10 = ", grams,
                    " × 1000 / 10 = ", field(result, "%") });
            return cat({ head, " = g of solute per 100 ml of solution = concentration / 10 = ", grams,
                " / 10 = ", field(result, "%") });
        }
        case SolventMolWeight:
        case SoluteMolWeight:
            break;
        }
        return {};
    }

    std::string concentration() const
    {
        return field(Concentration, ConcentrationUnitName(m_input.ConcentrationUnitIndex));
    }

    std::string molarityLine() const
    {
        const std::string quantity = typed(m_input.SoluteQty, QuantityUnitName(m_kind, m_input.SoluteUnitIndex));
        const std::string shown = field(Molarity, "M");
        switch (m_kind) {
        case QuantityKind::MolQuantity:
            return cat({ "Molarity = amount of solute / solution volume = ", quantity, " / ", volume(), " = ", shown });
        case QuantityKind::Mass:
            return cat({ "Molarity = mass of solute / molecular weight of solute / solution volume = ", quantity, " / ",
                soluteWeight(), " / ", volume(), " = ", shown });
        case QuantityKind::Volume:
            return cat({ "Molarity = solute volume × solute density / molecular weight of solute / solution volume "
                         "= ",
                quantity, " × ", typed(m_input.SoluteDensity, "g/ml"), " / ", soluteWeight(), " / ", volume(), " = ",
                shown });
        case QuantityKind::Molarity:
            break;
        }
        return cat({ "Molarity = the molarity given = ", shown });
    }

    void messages()
    {
        if (m_shown.messages.empty())
            return;
        blank();
        add("Messages of this press");
        for (const TShowMessage *message : m_shown.messages)
            add(cat({ message->Caption, ": ", message->Text }));
    }

    void assumptions()
    {
        blank();
        add(cat({ "Assumptions: the solvent volume stands for the volume of the solution; volumes add (the volume "
                  "percentage takes solute and solvent volume together); the solvent mass is rounded in g to ",
            decimalsText(m_settings.DensityDecimals), " before it is used" }));
    }

    const TComputePress &m_press;
    const TConcentrationInput &m_input;
    const TConcentrationSettings &m_settings;
    const TSolutionValues &m_values;
    const TElements &m_elements;
    const Shown m_shown;
    const QuantityKind m_kind;
    const Molecule m_solute;
    const Molecule m_solvent;
    std::vector<std::string> m_lines;
};

} // namespace

std::vector<std::string> ExplainConcentration(
    const TComputePress &press, const TElements &elements, const Translator &)
{
    return Explanation(press, elements).lines();
}
