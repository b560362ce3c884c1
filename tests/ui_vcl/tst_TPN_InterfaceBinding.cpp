#include "AmbienteToolkit.h"

#include "../data/tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSistema.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNLimiteTexto.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

class TCad_TesteCliente : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_CLIENTE");
        FDefTabela.SQL_Select = QStringLiteral("select C.* from TST_CLIENTE C where C.ID = :ID");
    }
};

class TCns_TesteCliente : public TBasePesquisaPaginada {
    Q_OBJECT

public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    QString RetornaSQL() override { return Texto; }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override { }

    QString Texto;
};

// A control of a class no binder knows, offering the two properties binding falls back on.
class TControleComPropriedades : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TAbsDtSrc *DataSource MEMBER DataSource)
    Q_PROPERTY(QString DataField MEMBER DataField)

public:
    TAbsDtSrc *DataSource = nullptr;
    QString DataField;
};

namespace {

// Binding keeps a dataset's controls quiet for a moment; bound controls follow it afterwards.
void EsperarFimDoLote(TAbsDtSrc *pFonte)
{
    while (pFonte->DataSet()->ControlsDisabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class InterfaceBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *sql : {
                 "create table TST_CLIENTE (ID integer not null primary key, NOME varchar(40), VALOR "
                 "double precision, ATIVO char(1))",
                 "insert into TST_CLIENTE values (1, 'Ana', 1234.5, 'S')",
                 "insert into TST_CLIENTE values (2, 'bruno', 10, 'N')",
                 "insert into TST_CLIENTE values (3, 'Carla', 99, 'S')",
             })
            FObservador->Executar(QString::fromLatin1(sql));
        ASSERT_TRUE(ConectarTeste(FDb, FCaminho));
    }

    TCad_TesteCliente *NovoRegistro()
    {
        auto *registro = TBaseSistema::Create<TCad_TesteCliente>(&FDono, &FDb);
        registro->LoadFromDB({ Variant(1) });
        return registro;
    }

    QString Nome(int pId)
    {
        return FObservador->Valor(QStringLiteral("select NOME from TST_CLIENTE where ID = %1").arg(pId))
            .AsString();
    }

    QString FCaminho;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    QObject FDono;
    TestToolkit::TDialogosGravados FDialogos;
};

} // namespace

TEST_F(InterfaceBinding, TypingEditsTheRowWhichIsStoredOrRestored)
{
    TCad_TesteCliente *registro = NovoRegistro();
    registro->Campo(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral(",0.00"));
    TPNForm tela;
    auto *nome = tela.Criar<TPNEdit>(QStringLiteral("Ed_Nome"));
    auto *valor = tela.Criar<TPNLabel>(QStringLiteral("Lb_Valor"));
    auto *ativo = tela.Criar<TPNCheckBox>(QStringLiteral("Ck_Ativo"));
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("NOME") }, nome);
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("VALOR") }, valor);
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("ATIVO") }, ativo);
    EsperarFimDoLote(registro->DataSource());
    EXPECT_EQ(nome->DataField(), QStringLiteral("NOME"));
    EXPECT_EQ(nome->text(), QStringLiteral("Ana"));
    EXPECT_EQ(valor->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(ativo->isChecked());

    QTest::keyClicks(nome, QStringLiteral(" Maria"));
    EXPECT_EQ(registro->DtSet()->State(), dsEdit);
    EXPECT_EQ(registro->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Ana Maria"));
    registro->Cancelar();
    EXPECT_EQ(nome->text(), QStringLiteral("Ana"));

    QTest::keyClicks(nome, QStringLiteral("lia"));
    ativo->click();
    EXPECT_EQ(registro->Campo(QStringLiteral("ATIVO"))->AsString(), QStringLiteral("N"));
    registro->Gravar();
    registro->SendToDB();
    EXPECT_EQ(Nome(1), QStringLiteral("Analia"));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select ATIVO from TST_CLIENTE where ID = 1")).AsString(),
        QStringLiteral("N"));
}

// A memo bound to a text column holds no more than the column: typing at the limit adds
// nothing, a paste or a drop keeps what fits, and the row saves without the engine's
// truncation error. A memo bound to a text blob keeps every character.
TEST_F(InterfaceBinding, AMemoOfATextColumnStopsAtItsLengthAndOneOfATextBlobDoesNot)
{
    FObservador->Executar(
        QStringLiteral("alter table TST_CLIENTE add OBS varchar(10), add NOTAS blob sub_type text"));
    TCad_TesteCliente *registro = NovoRegistro();
    TPNForm tela;
    auto *obs = tela.Criar<TPNMemo>(QStringLiteral("DBMemo_Obs"));
    auto *notas = tela.Criar<TPNMemo>(QStringLiteral("DBMemo_Notas"));
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("OBS") }, obs);
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("NOTAS") }, notas);
    EsperarFimDoLote(registro->DataSource());
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    EXPECT_EQ(LimiteTexto(*obs), 10);
    EXPECT_EQ(LimiteTexto(*notas), 0);

    obs->setFocus();
    QTest::keyClicks(obs, QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("abcdefghij"));
    obs->moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    QTest::keyClick(obs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("abcdefghij")) << "nothing fits at the limit";
    QTest::keyClick(obs, Qt::Key_Delete);
    QTest::keyClick(obs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("Xbcdefghij")) << "the paste keeps what fits";
    EXPECT_EQ(obs->textCursor().position(), 1) << "the cursor stays after what was kept";
    QTest::keyClick(obs, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("bcdefghij")) << "one undo takes the paste back";
    // A drop: the text lands where the mouse lets go of it.
    auto dados = std::make_unique<QMimeData>();
    dados->setText(QStringLiteral("DROP"));
    const QPoint inicio = obs->cursorRect(obs->textCursor()).center();
    QDragEnterEvent entrada(inicio, Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(obs->viewport(), &entrada);
    QDropEvent soltura(QPointF(inicio), Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(obs->viewport(), &soltura);
    EXPECT_EQ(obs->toPlainText().size(), 10) << obs->toPlainText().toStdString();
    EXPECT_TRUE(obs->toPlainText().contains(u'D') && !obs->toPlainText().contains(u'R'))
        << obs->toPlainText().toStdString();

    notas->setFocus();
    QApplication::clipboard()->setText(QString(40000, u'n'));
    QTest::keyClick(notas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notas->toPlainText().size(), 40000);
    registro->Gravar();
    registro->SendToDB();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select OBS from TST_CLIENTE where ID = 1")).AsString(),
        obs->toPlainText());
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select char_length(NOTAS) from TST_CLIENTE where ID = 1"))
                  .AsInteger(),
        40000);
}

TEST_F(InterfaceBinding, ANewRowShowsEmptyControlsAndCancellingItBringsTheRecordBack)
{
    TCad_TesteCliente *registro = NovoRegistro();
    TPNForm tela;
    auto *nome = tela.Criar<TPNEdit>(QStringLiteral("Ed_Nome"));
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("NOME") }, nome);
    EsperarFimDoLote(registro->DataSource());
    registro->DtSet()->Append();
    EXPECT_EQ(nome->text(), QString());
    QTest::keyClicks(nome, QStringLiteral("Novo"));
    EXPECT_EQ(registro->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Novo"));
    registro->DtSet()->Cancel();
    EXPECT_EQ(nome->text(), QStringLiteral("Ana"));
}

TEST_F(InterfaceBinding, AFieldWithADateMaskGivesItsEditTheMaskAndWaitsForACompleteDate)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    dados.CreateDataSet();
    dados.Fields(0)->SetEditMask(QStringLiteral("99/99/9999;1; "));
    dados.Append();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    auto *data = tela.Criar<TPNMaskEdit>(QStringLiteral("Ed_Data"));
    TPN_Interface::SetField(&fonte, { QStringLiteral("DATA") }, data);
    EsperarFimDoLote(&fonte);
    EXPECT_EQ(data->EditMask(), QStringLiteral("99/99/9999;1; "));
    EXPECT_EQ(data->displayText().trimmed(), QStringLiteral("/  /"));

    QTest::keyClicks(data, QStringLiteral("0102"));
    EXPECT_TRUE(dados.Fields(0)->IsNull());
    QTest::keyClicks(data, QStringLiteral("2024"));
    EXPECT_EQ(dados.Fields(0)->AsDateTime(), Rtl::EncodeDate(2024, 2, 1));
}

TEST_F(InterfaceBinding, AFocusedEditShowsTheEditTextAndAnEditLeftWithABadNumberKeepsTheFocus)
{
    TCad_TesteCliente *registro = NovoRegistro();
    TField &campo = *registro->Campo(QStringLiteral("VALOR"));
    campo.SetDisplayFormat(QStringLiteral(",0.00"));
    campo.SetEditFormat(QStringLiteral("0.00"));
    TPNForm tela;
    auto *valor = tela.Criar<TPNNumericEdit>(QStringLiteral("Ed_Valor"));
    auto *outro = tela.Criar<TPNEdit>(QStringLiteral("Ed_Outro"));
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("VALOR") }, valor);
    EsperarFimDoLote(registro->DataSource());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    outro->setFocus();
    EXPECT_EQ(valor->text(), QStringLiteral("1,234.50"));

    valor->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(valor->text(), QStringLiteral("1234.50"));
    valor->selectAll();
    QTest::keyClicks(valor, QStringLiteral("7.5"));
    outro->setFocus();
    EXPECT_DOUBLE_EQ(campo.AsFloat(), 7.5);
    EXPECT_EQ(valor->text(), QStringLiteral("7.50"));

    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, QStringLiteral("7x"));
    outro->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(FDialogos.Dialogos.size(), 1) << FDialogos.Dialogos.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), valor);
    EXPECT_EQ(valor->text(), QStringLiteral("7x"));
    EXPECT_DOUBLE_EQ(campo.AsFloat(), 7) << "the last text that converted";
}

TEST_F(InterfaceBinding, DateAndPhoneEditsGetTheirLinksOnceAndOnlyForTheExactMasks)
{
    QStringList criados;
    TPN_Interface::LinksSetField().CriarCalendario = [&](QWidget *pEdit) {
        criados << QStringLiteral("calendario:") + pEdit->objectName();
        return new QLabel(pEdit->parentWidget());
    };
    TPN_Interface::LinksSetField().CriarTelefone = [&](QWidget *pEdit) {
        criados << QStringLiteral("telefone:") + pEdit->objectName();
        return new QLabel(pEdit->parentWidget());
    };
    TAbsMemDataSet dados;
    for (const char *nome : { "DATA", "QUASE_DATA", "FONE" })
        dados.FieldDefs().Add(QString::fromLatin1(nome), ftString, 20);
    dados.CreateDataSet();
    dados.FieldByName(QStringLiteral("DATA")).SetEditMask(QStringLiteral("99/99/9999;1; "));
    dados.FieldByName(QStringLiteral("QUASE_DATA")).SetEditMask(QStringLiteral("!99/99/9999;1; "));
    dados.FieldByName(QStringLiteral("FONE")).SetEditMask(QStringLiteral("!(99)99999-9999;1; "));
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    TPN_Interface::SetupInterface(&tela);
    for (const char *nome : { "DATA", "QUASE_DATA", "FONE" }) {
        auto *edit = tela.Criar<TPNMaskEdit>(QStringLiteral("Ed_") + QString::fromLatin1(nome));
        for (int vez = 0; vez < 2; ++vez)
            TPN_Interface::SetField(&fonte, { QString::fromLatin1(nome) }, edit);
    }
    TPN_Interface::LinksSetField() = {};
    EXPECT_EQ(
        criados, (QStringList { QStringLiteral("calendario:Ed_DATA"), QStringLiteral("telefone:Ed_FONE") }));
}

TEST_F(InterfaceBinding, UnknownClassesBindThroughTheirPropertiesOrRaise)
{
    TCad_TesteCliente *registro = NovoRegistro();
    TControleComPropriedades comPropriedades;
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("NOME") }, &comPropriedades);
    EXPECT_EQ(comPropriedades.DataSource, registro->DataSource());
    EXPECT_EQ(comPropriedades.DataField, QStringLiteral("NOME"));

    QWidget semPropriedades;
    try {
        TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("NOME") }, &semPropriedades);
        FAIL();
    } catch (const Exception &erro) {
        EXPECT_EQ(erro.Message(),
            QStringLiteral("Erro Interno: Contate A Norvia Sistemas.\rClasse de componente: 'QWidget'\rNão "
                           "Cadastrada no Sistema."));
    }
}

TEST_F(InterfaceBinding, SetValueOnAFieldStoresNullForEmptyTextAndLeavesAnEqualValue)
{
    TCad_TesteCliente *registro = NovoRegistro();
    TField &nome = *registro->Campo(QStringLiteral("NOME"));
    int mudancas = 0;
    nome.OnChange = [&](TField *) { ++mudancas; };
    TPN_Interface::SetValue(nome, Variant(QStringLiteral("Ana")));
    EXPECT_EQ(registro->DtSet()->State(), dsEdit);
    EXPECT_EQ(mudancas, 0);
    TPN_Interface::SetValue(nome, Variant(QString()));
    EXPECT_TRUE(nome.IsNull());

    QObject outro;
    EXPECT_THROW(TPN_Interface::SetValue(&outro, Variant(1)), TExceptionErroInterno);
}

TEST_F(InterfaceBinding, DeleteOnABoundComboOfABrowsingRecordEditsItAndStoresNull)
{
    TCad_TesteCliente *registro = NovoRegistro();
    TPNForm tela;
    auto *combo = tela.Criar<TPNComboBox>(QStringLiteral("Cb_Ativo"));
    TPN_Interface::SetField(registro->DataSource(), { QStringLiteral("ATIVO") }, combo);
    EsperarFimDoLote(registro->DataSource());
    TPN_Interface::PopulaComboBoxList(combo, { QStringLiteral("Sim"), QStringLiteral("Não") },
        { QStringLiteral("S"), QStringLiteral("N") });
    EXPECT_EQ(combo->currentText(), QStringLiteral("Sim"));
    TPN_Interface::PopulaComboBoxList(combo, {}, {});
    EXPECT_EQ(combo->count(), 2);

    quint16 tecla = 46;
    TPN_Interface::DBComboBox_SetNullOnDelete(combo, tecla, {});
    EXPECT_EQ(registro->DtSet()->State(), dsEdit);
    EXPECT_TRUE(registro->Campo(QStringLiteral("ATIVO"))->IsNull());
    EXPECT_EQ(combo->currentIndex(), -1);
}

namespace {

struct TCasoOrdem {
    const char *Sql;
    int Posicao;
    const char *Esperado;
};

class OrdemPorTitulo : public ::testing::TestWithParam<TCasoOrdem> { };

} // namespace

TEST_P(OrdemPorTitulo, RewritesTheStatementKeepingItsLetterCase)
{
    EXPECT_EQ(TPN_Interface::SQLOrdenadoPorTitulo(QString::fromUtf8(GetParam().Sql), GetParam().Posicao),
        QString::fromUtf8(GetParam().Esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdemPorTitulo,
    ::testing::Values(TCasoOrdem { "select a, b from T where b = 'x'", 2,
                          "select a, b from T where b = 'x' order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/" },
        TCasoOrdem { "select a, b from T order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/", 2,
            "select a, b from T order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/" },
        TCasoOrdem { "select a, b from T order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/", 1,
            "select a, b from T order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/" },
        // A sub-select's ORDER BY, a string and a later "=" do not hide the main one.
        TCasoOrdem { "select a, (select first 1 c from U order by c) from T where b = 'order' order by a", 1,
            "select a, (select first 1 c from U order by c) from T where b = 'order' order by 1 ASC "
            "/*_1_ASC_*/ "
            "/*INDEX_1_*/" }));

namespace {

QStringList TitulosNegrito(TPNGrid &pGrid)
{
    QStringList negrito;
    for (int c = 0; c < pGrid.model()->columnCount(); ++c)
        if (pGrid.model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold())
            negrito << pGrid.model()->headerData(c, Qt::Horizontal).toString();
    return negrito;
}

} // namespace

TEST_F(InterfaceBinding, TitleClicksReopenAQueryWithTheSortMarkers)
{
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> query(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    query->SQL().SetText(
        QStringLiteral("select ID, NOME from TST_CLIENTE where NOME <> 'carla' order by ID"));
    query->Open();
    TAbsDtSrc fonte;
    fonte.SetDataSet(query.get());
    TPNForm tela;
    auto *grid = tela.Criar<TPNGrid>(QStringLiteral("Grid"));
    TPN_Interface::SetField(&fonte, { QStringLiteral("ID"), QStringLiteral("NOME") }, grid);
    QAbstractItemModelTester verificador(grid->model());

    TPN_Interface::DBGridTitleClick(grid, query->FindField(QStringLiteral("NOME")));
    EXPECT_TRUE(
        query->SQL().Text().endsWith(QStringLiteral("'carla' order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/")));
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(query->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(TitulosNegrito(*grid), QStringList { QStringLiteral("NOME") });

    grid->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(query->SQL().Text().contains(QStringLiteral("order by 2 DESC /*_2_DESC_*/")));
    EXPECT_EQ(query->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("bruno"));
    transacao->Commit();
}

TEST_F(InterfaceBinding, ATitleClickWhoseReopenFailsKeepsThePagedQueryAsItWas)
{
    auto *pesquisa = TBasePesquisaPaginada::Create<TCns_TesteCliente>(&FDono, &FDb);
    pesquisa->Texto = QStringLiteral("select ID, NOME from TST_CLIENTE where NOME <> 'bruno' order by ID");
    pesquisa->Abrir();
    TPNForm tela;
    auto *grid = tela.Criar<TPNGrid>(QStringLiteral("Grid"));
    TPN_Interface::SetField(pesquisa->DataSource(), { QStringLiteral("NOME") }, grid);

    TPN_Interface::DBGridTitleClick(grid, pesquisa->DtSet()->FindField(QStringLiteral("NOME")));
    EXPECT_TRUE(pesquisa->SQLPaginacaoBase().endsWith(
        QStringLiteral("'bruno' order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/")));
    EXPECT_EQ(pesquisa->DtSet()->RecordCount(), 2);
    EXPECT_EQ(TitulosNegrito(*grid), QStringList { QStringLiteral("NOME") });

    // ROWS must follow ORDER BY, so the rewritten statement cannot open.
    pesquisa->Texto = QStringLiteral("select ID, NOME from TST_CLIENTE where NOME <> 'bruno' rows 5");
    pesquisa->Abrir();
    TPN_Interface::DBGridTitleClick(grid, pesquisa->DtSet()->FindField(QStringLiteral("ID")));
    EXPECT_EQ(pesquisa->SQLPaginacaoBase(), pesquisa->Texto);
    EXPECT_EQ(pesquisa->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(TitulosNegrito(*grid).isEmpty());
}

TEST_F(InterfaceBinding, TitleClicksOnAnInMemoryGridToggleItsIndex)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    dados.CreateDataSet();
    for (const char *nome : { "b", "c", "a" }) {
        dados.Append();
        dados.Fields(0)->SetAsString(QString::fromLatin1(nome));
        dados.Post();
    }
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    auto *grid = tela.Criar<TPNGrid>(QStringLiteral("Grid"));
    TPN_Interface::SetField(&fonte, {}, grid);

    const QStringList esperados[] = { { "a", "c" }, { "c", "a" }, { "a", "c" } };
    for (const QStringList &esperado : esperados) {
        TPN_Interface::DBGridTitleClick(grid, dados.Fields(0));
        EXPECT_EQ(dados.IndexName(), QStringLiteral("ORD_CLIQUE_NOME"));
        EXPECT_EQ(dados.Fields(0)->AsString(), esperado[0]);
        dados.Last();
        EXPECT_EQ(dados.Fields(0)->AsString(), esperado[1]);
    }
    EXPECT_EQ(TitulosNegrito(*grid), QStringList { QStringLiteral("NOME") });
}

#include "tst_TPN_InterfaceBinding.moc"
