#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "ui_fmx/toolkit/TPN_FMXBindContext.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records what the context asks of the on-screen keyboard, reached by method name.
class TTecladoGravado : public QObject {
    Q_OBJECT
public:
    QStringList Chamadas;
    Q_INVOKABLE void ShowNumericLayout() { Chamadas << QStringLiteral("numerico"); }
    Q_INVOKABLE void ShowTextLayout(int pModo) { Chamadas << QStringLiteral("letras %1").arg(pModo); }
    Q_INVOKABLE void LearnActiveWord() { Chamadas << QStringLiteral("aprender"); }
    Q_INVOKABLE void SetPredictionEnabled(bool pLigada)
    {
        Chamadas << (pLigada ? QStringLiteral("predicao") : QStringLiteral("sem predicao"));
    }
    Q_INVOKABLE void SetText(const QString &pTexto) { Chamadas << QStringLiteral("texto ") + pTexto; }
};

class FMXBindContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDecimal = Rtl::FormatSettings().DecimalSeparator;
        Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
        FDados.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
        FDados.FieldDefs().Add(QStringLiteral("HORA"), ftTime);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD, 2);
        FDados.FieldDefs().Add(QStringLiteral("TAXA"), ftFloat);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        FDados.FieldDefs().Add(QStringLiteral("CPF"), ftString, 14);
        FDados.CreateDataSet();
        FDados.FieldByName(QStringLiteral("CPF")).SetEditMask(QStringLiteral("000.000.000-00;1;_"));
        FDados.Append();
        FDados.Post();
        FFonte.SetDataSet(&FDados);
    }
    void TearDown() override { Rtl::FormatSettings().DecimalSeparator = FDecimal; }

    TFmxEdit &Ligado(const char *pCampo)
    {
        auto *edit = new TFmxEdit(&FTela);
        FContexto.SetField(&FFonte, { QString::fromLatin1(pCampo) }, edit, false);
        return *edit;
    }
    TField &Campo(const char *pNome) { return FDados.FieldByName(QString::fromLatin1(pNome)); }

    QChar FDecimal;
    QWidget FTela;
    TAbsMemDataSet FDados;
    TAbsDtSrc FFonte;
    TPN_FMXBindContext FContexto { &FTela };
};

TEST_F(FMXBindContext, TypedDateDigitsGetTheirSeparatorsAndBackspaceTakesOneWithItsDigit)
{
    TFmxEdit &edit = Ligado("DATA");
    EXPECT_EQ(edit.maxLength(), 10);
    QTest::keyClicks(&edit, QStringLiteral("1203"));
    EXPECT_EQ(edit.text(), QStringLiteral("12/03/"));
    EXPECT_EQ(edit.cursorPosition(), 6);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12/0"));
    EXPECT_EQ(edit.cursorPosition(), 4);

    QTest::keyClicks(&edit, QStringLiteral("32024"));
    EXPECT_EQ(edit.text(), QStringLiteral("12/03/2024"));
    edit.DoExit(&edit);
    EXPECT_EQ(Campo("DATA").AsDateTime(), Rtl::EncodeDate(2024, 3, 12)) << "written on exit";
}

TEST_F(FMXBindContext, InvalidDatesAndTimesAreRefusedOnExit)
{
    TFmxEdit &data = Ligado("DATA");
    TFmxEdit &hora = Ligado("HORA");
    const struct {
        TFmxEdit *Edit;
        const char *Texto;
        const char *Erro; // nullptr: accepted
    } casos[] = {
        { &data, "31/02/2024", "Data invalida!" },
        { &data, "01/01/1899", "Data invalida!" },
        { &data, "29/02/2024", nullptr },
        { &hora, "23:59", nullptr },
        { &hora, "24:00", "Hora invalida!" },
    };
    for (const auto &caso : casos) {
        caso.Edit->setText(QString::fromLatin1(caso.Texto));
        try {
            caso.Edit->DoExit(caso.Edit);
            EXPECT_EQ(caso.Erro, nullptr) << caso.Texto;
        } catch (const TExceptionValidacao &e) {
            EXPECT_STREQ(e.what(), caso.Erro) << caso.Texto;
            EXPECT_EQ(caso.Edit->text(), QString::fromLatin1(caso.Texto)) << "the edit keeps its text";
        }
    }
    EXPECT_EQ(Campo("DATA").AsDateTime(), Rtl::EncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(Campo("HORA").AsDateTime(), Rtl::EncodeTime(23, 59, 0, 0));

    data.setText(QString());
    data.DoExit(&data);
    EXPECT_TRUE(Campo("DATA").IsNull()) << "an empty edit clears the field";
}

TEST_F(FMXBindContext, NumericEditsTakeTheLocaleSeparatorAndTheFieldsDecimals)
{
    TFmxEdit &edit = Ligado("VALOR");
    QTest::keyClicks(&edit, QStringLiteral("12.345"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,34")) << "a point types the comma; a third decimal is refused";
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,34"));

    for (const char *colado : { "1.234,5", "1,234.5" }) {
        edit.setText(QString::fromLatin1(colado));
        edit.DoExit(&edit);
        EXPECT_EQ(edit.text(), QStringLiteral("1234,50")) << colado;
        EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 1234.5) << colado;
    }
    edit.setText(QStringLiteral("abc"));
    try {
        edit.DoExit(&edit);
        FAIL() << "accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Valor numerico invalido!");
    }
}

TEST_F(FMXBindContext, TheFieldsEditMaskShapesTheTextOnExitWhenAsked)
{
    TFmxEdit comMascara(&FTela);
    FContexto.SetField(&FFonte, { QStringLiteral("CPF") }, &comMascara, true);
    comMascara.setText(QStringLiteral("123.456.78901"));
    comMascara.DoExit(&comMascara);
    EXPECT_EQ(comMascara.text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(comMascara.cursorPosition(), comMascara.text().size());
    EXPECT_EQ(Campo("CPF").AsString(), QStringLiteral("123.456.789-01"))
        << "the shaped text reaches the field";

    TFmxEdit semMascara(&FTela);
    FContexto.SetField(&FFonte, { QStringLiteral("CPF") }, &semMascara, false);
    semMascara.setText(QStringLiteral("12345678901"));
    semMascara.DoExit(&semMascara);
    EXPECT_EQ(semMascara.text(), QStringLiteral("12345678901"));
}

TEST_F(FMXBindContext, AFloatFieldWithoutAFormatIsNotTreatedAsNumeric)
{
    TFmxEdit &edit = Ligado("TAXA");
    QTest::keyClicks(&edit, QStringLiteral("1.2345"));
    EXPECT_EQ(edit.text(), QStringLiteral("1.2345"));
    EXPECT_FALSE(FContexto.Info(&edit)->NumericControlConfigured);
}

TEST_F(FMXBindContext, ClearGivesEveryControlItsOwnHandlersBack)
{
    TFmxEdit edit(&FTela);
    QStringList proprios;
    edit.OnExit = [&](QObject *) { proprios << QStringLiteral("saiu"); };
    edit.setMaxLength(40);
    FContexto.SetInputKind(&edit, fmxikText);
    FContexto.SetInputKind(&edit, fmxikTextLower);
    edit.DoExit(&edit);
    EXPECT_EQ(proprios, QStringList { QStringLiteral("saiu") }) << "chained once, from the first call";
    EXPECT_EQ(FContexto.Info(&edit)->InputKind, fmxikTextLower);

    TFmxEdit &data = Ligado("DATA");
    FContexto.Clear();
    EXPECT_EQ(data.maxLength(), 32767);
    EXPECT_FALSE(data.OnKeyDown);
    EXPECT_FALSE(data.OnTyping);
    EXPECT_EQ(FContexto.Info(&edit), nullptr);
    edit.DoExit(&edit);
    EXPECT_EQ(proprios.size(), 2);
}

TEST_F(FMXBindContext, TheKeyboardFollowsTheInputKindAndNeverLearnsPasswords)
{
    TTecladoGravado teclado;
    FContexto.SetKeyboardFrame(&teclado);
    TFmxEdit nome(&FTela);
    TFmxEdit senha(&FTela);
    senha.SetPassword(true);
    FContexto.SetInputKind(&nome, fmxikText);
    FContexto.SetInputKind(&senha, fmxikText);

    nome.OnEnter(&nome);
    EXPECT_TRUE(teclado.Chamadas.contains(QStringLiteral("letras 1")));
    QTest::keyClicks(&nome, QStringLiteral("a"));
    EXPECT_EQ(nome.text(), QStringLiteral("A")) << "text kind forces upper case";
    EXPECT_TRUE(teclado.Chamadas.contains(QStringLiteral("texto A")));
    nome.DoExit(&nome);
    EXPECT_EQ(teclado.Chamadas.last(), QStringLiteral("aprender"));

    teclado.Chamadas.clear();
    senha.OnEnter(&senha);
    QTest::keyClicks(&senha, QStringLiteral("x"));
    senha.DoExit(&senha);
    EXPECT_FALSE(teclado.Chamadas.contains(QStringLiteral("predicao")));
    EXPECT_FALSE(teclado.Chamadas.contains(QStringLiteral("aprender")));
    EXPECT_EQ(senha.text(), QStringLiteral("x"));
}

TEST_F(FMXBindContext, ABindingLackingAnyOfItsInputsIsAnInternalError)
{
    TFmxEdit edit(&FTela);
    TNorviaFMXListView lista(&FTela);
    const auto frame = TListViewExDataSetFrameClass::Of<TPNFrame>();
    const QStringList nomes { QStringLiteral("NOME") };
    const struct {
        std::function<void()> Ligar;
        const char *Linha;
    } casos[] = {
        { [&] { FContexto.SetField(&FFonte, {}, &edit, false); }, "Campo nao informado para binding FMX." },
        { [&] { FContexto.SetField(nullptr, nomes, &edit, false); },
            "DataSource nao informado para binding FMX." },
        { [&] { FContexto.SetField(&FFonte, nomes, nullptr, false); },
            "Componente nao informado para binding FMX." },
        { [&] { FContexto.SetField(&FFonte, nomes, &edit, QStringLiteral(" ")); },
            "Propriedade do componente nao informada para binding FMX." },
        { [&] { FContexto.SetField(&FFonte, {}, &lista, nomes, frame, 0, {}); },
            "Campo nao informado para binding de ListView FMX." },
        { [&] { FContexto.SetField(&FFonte, nomes, &lista, {}, frame, 0, {}); },
            "Componente visual nao informado para binding de ListView FMX." },
        { [&] { FContexto.SetField(nullptr, nomes, &lista, nomes, frame, 0, {}); },
            "DataSource nao informado para binding de ListView FMX." },
        { [&] { FContexto.SetField(&FFonte, nomes, nullptr, nomes, frame, 0, {}); },
            "ListView nao informado para binding FMX." },
        { [&] { FContexto.SetField(&FFonte, nomes, &lista, nomes, {}, 0, {}); },
            "Frame nao informado para binding de ListView FMX." },
    };
    for (const auto &caso : casos) {
        try {
            caso.Ligar();
            ADD_FAILURE() << caso.Linha;
        } catch (const Exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                QStringLiteral("Erro Interno: Contate A Norvia Sistemas.\r") + QString::fromUtf8(caso.Linha));
        }
    }
}

TEST_F(FMXBindContext, AListBoundTwiceKeepsOneBindingAndAClickSelectsTheRecord)
{
    for (const char *nome : { "um", "dois" }) {
        FDados.Append();
        Campo("NOME").SetAsString(QString::fromLatin1(nome));
        FDados.Post();
    }
    TNorviaFMXListView lista(&FTela);
    lista.resize(200, 300);
    QList<int> anteriores;
    lista.OnItemClick = [&](QObject *, int AIndex, QWidget *) { anteriores << AIndex; };
    const auto frame = TListViewExDataSetFrameClass::Of<TPNFrame>();
    FContexto.SetField(&FFonte, { QStringLiteral("NOME") }, &lista, { QStringLiteral("x") }, frame, 40, {});
    TAdapterListViewExDataSet *segundo = FContexto.SetField(
        &FFonte, { QStringLiteral("NOME") }, &lista, { QStringLiteral("x") }, frame, 40, {});
    EXPECT_EQ(lista.Adapter(), segundo);
    FDados.First();

    lista.OnItemClick(&lista, 2, lista.VisibleRowView(2));
    EXPECT_EQ(Campo("NOME").AsString(), QStringLiteral("dois"));
    EXPECT_EQ(segundo->SelectedIndex(), 2);
    EXPECT_EQ(anteriores, QList<int> { 2 }) << "the list's own handler still runs, once";
    lista.OnItemClick(&lista, 7, nullptr);
    EXPECT_EQ(segundo->SelectedIndex(), -1);

    FContexto.Clear();
    EXPECT_EQ(lista.Adapter(), nullptr);
    lista.OnItemClick(&lista, 1, nullptr);
    EXPECT_EQ(anteriores.size(), 3) << "the list's own handler is back";
}

TEST(FMXBindContextNumero, ParsesBothDecimalNotations)
{
    const QChar decimal = Rtl::FormatSettings().DecimalSeparator;
    Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
    const struct {
        const char *Texto;
        double Valor;
    } casos[]
        = { { "1.234,5", 1234.5 }, { "1,234.5", 1234.5 }, { " 12 ,5", 12.5 }, { "7.5", 7.5 }, { "-3", -3 } };
    for (const auto &caso : casos) {
        double valor = 0;
        EXPECT_TRUE(TPN_FMXBindContext::ParseNumber(QString::fromLatin1(caso.Texto), valor)) << caso.Texto;
        EXPECT_DOUBLE_EQ(valor, caso.Valor) << caso.Texto;
    }
    double valor;
    EXPECT_FALSE(TPN_FMXBindContext::ParseNumber(QStringLiteral("1a"), valor));
    Rtl::FormatSettings().DecimalSeparator = decimal;
}

} // namespace

#include "tst_TPN_FMXBindContext.moc"
