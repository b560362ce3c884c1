// The link decorators: a record link opens the registered screen on the key, memo links are
// made once per form (deferred or at once) and never touch a freed form, legend links come in
// batches and recolour per user on a real database, the telephone pick lists only the logged
// user's contacts.

#include "AmbienteToolkit.h"
#include "config/TPN_DADOS.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "../../data/tst_TAbsHelpers.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "ui/vcl/T_DynamicLabelOpEsp.h"
#include "ui/vcl/TPN_CorPadrao.h"
#include "ui/vcl/dialogs/Tf_SeletorCorPadrao.h"
#include "ui/vcl/links/T_ButtonMemoLink.h"
#include "ui/vcl/links/T_DynamicLinkEspecifico.h"
#include "ui/vcl/links/T_LegendaConfigLink.h"
#include "ui/vcl/links/T_LinkDynamicLabel.h"
#include "ui/vcl/links/T_LinkPhoneLabel.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void IniciarUmaVez()
{
    static const bool iniciado = [] {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
        T_DynamicLabelOpEsp::INICIALIZAR();
        T_DynamicLinkEspecifico::INICIALIZAR();
        IniciarCacheCores();
        return true;
    }();
    Q_UNUSED(iniciado);
}

class TfTelaRegistro : public TPNForm, public IRegisterForm {
public:
    void getRegistro(int pID, const Variant &pTipo) override { Chamadas << qMakePair(pID, pTipo.IsNull()); }
    QList<QPair<int, bool>> Chamadas;
};

// The main window's menus: the listed screens, each created on its first show.
class TRegistroTeste : public IMainFormMenus {
public:
    void CriarDivisoria(const QStringList &) override {}
    void CriarMenu(const QStringList &, const QString &, bool) override {}
    void CriarMenu(const QStringList &, const QString &, const QString &, bool) override {}
    void SetMenuItens() override {}
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    TRecMenu &getRecMenu() override { return Entradas; }
    void PreencheTelasMaisAcessadas() override {}
    void ShowPedido(int) override {}
    void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) override
    {
        Mostradas << FormClass;
        QPointer<QObject> &instancia = Instancias[FormClass];
        if (!instancia) {
            auto *tela = new TfTelaRegistro;
            tela->setAttribute(Qt::WA_DeleteOnClose);
            instancia = tela;
        }
        FormVariavel = instancia;
        static_cast<QWidget *>(instancia.data())->show();
    }
    TRecMenu Entradas;
    QHash<QString, QPointer<QObject>> Instancias;
    QStringList Mostradas;
};

class Links : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IniciarUmaVez(); }
    void SetUp() override { IMainFormMenus::Instalar(&FRegistro); }
    void TearDown() override
    {
        IMainFormMenus::Instalar(nullptr);
        for (const QPointer<QObject> &instancia : std::as_const(FRegistro.Instancias))
            delete instancia.data();
        qDeleteAll(FMenus);
    }
    void Registrar(const QString &pClasse, bool pRegisterForm = true)
    {
        FMenus << new QObject;
        FClasses << pClasse;
        FRegistro.Entradas.insert(FMenus.last(), TMenuRec { pClasse, FMenus.last(), pRegisterForm });
    }
    TfTelaRegistro *Tela(int pIndice) const
    {
        return static_cast<TfTelaRegistro *>(FRegistro.Instancias.value(FClasses[pIndice]).data());
    }

    TRegistroTeste FRegistro;
    QList<QObject *> FMenus;
    QStringList FClasses;
};

TEST_F(Links, APencilOnAUserLookupOpensTheRegisteredUserScreenOnTheKey)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    Registrar(QStringLiteral("TfCad_Sistema"));
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("FK_SYS_USUARIO"), ftInteger);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(42);
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("Lbl_Usuario"));
    rotulo->setGeometry(10, 10, 120, 20);
    auto *link = qobject_cast<T_LinkDynamicLabel *>(CriarLinkRegistro(rotulo, &dados,
        QStringLiteral("FK_SYS_USUARIO"), QStringLiteral("LKP_NOME"), QStringLiteral("SYS_USUARIO U"),
        TTipoLookup::TpLk_Generico));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->geometry(), QRect(111, 11, 20, 18));
    EXPECT_EQ(link->Tag(), -703);

    link->Clicar();
    EXPECT_EQ(FRegistro.Mostradas, QStringList { QStringLiteral("TfCad_Usuario") });
    ASSERT_TRUE(Tela(0));
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 42, true } }));
    EXPECT_FALSE(Tela(1));
}

TEST_F(Links, RecordLinkTablesAndKindsMapToThisProgramsScreens)
{
    Registrar(QStringLiteral("TfCns_Tarefa"));
    Registrar(QStringLiteral("TfCns_Tarefa"));
    Registrar(QStringLiteral("TfCad_Versao"), false);
    T_LinkDynamicLabel link;
    link.TipoLookup = TTipoLookup::TpLk_Vendedor;
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("CADASTRO C"), 0), QStringLiteral("TFCAD_CLIENTESUPORTE"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("TAREFA"), 0), QStringLiteral("TFCNS_TAREFA"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("CADASTRO_GRUPO"), 0), QStringLiteral("TFCAD_EMPRESASGRUPO"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("BANCO"), 0), QString());

    // A screen on two menu entries is shown and positioned twice; one without IRegisterForm
    // not at all.
    int posicionadas = 0;
    AbrirTelaRegistrada(QStringLiteral("TFCNS_TAREFA"), true, [&](IRegisterForm &) { ++posicionadas; });
    AbrirTelaRegistrada(QStringLiteral("TFCAD_VERSAO"), true, [&](IRegisterForm &) { ++posicionadas; });
    EXPECT_EQ(posicionadas, 2);
    EXPECT_EQ(FRegistro.Mostradas.size(), 2);
}

TEST_F(Links, AButtonEditLinkReadsItsKeyFromTheEdit)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    TPNForm tela;
    T_DynamicLabel link(&tela);
    link.BtnEdit = tela.Criar<TPNButtonEdit>(QStringLiteral("Ed_Usuario"));
    link.TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Usuario;
    link.Clicar(); // empty text: nothing opens
    EXPECT_TRUE(FRegistro.Mostradas.isEmpty());
    link.BtnEdit->setText(QStringLiteral(" 7 "));
    link.Clicar();
    ASSERT_TRUE(Tela(0));
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 7, true } }));
}

// ---- memo links -----------------------------------------------------------------------------

struct TTelaMemos {
    TTelaMemos()
    {
        for (auto [nome, tag] : { std::pair { "Mm_Obs", 0 }, { "Mm_Isento", -1 }, { "Mm_SoExpandir", 77 },
                 { "Mm_Lista", 13 } }) {
            auto *memo = Tela->Criar<TPNMemo>(QString::fromLatin1(nome));
            memo->SetTag(tag);
            memo->setGeometry(10, 10, 200, 80);
        }
    }
    TPNMemo *Memo(const char *pNome) const
    {
        return qobject_cast<TPNMemo *>(Tela->FindComponent(QString::fromLatin1(pNome)));
    }
    QPointer<TPNForm> Tela = new TPNForm;
};

TEST_F(Links, MemoLinksFollowTheMemosTagAndSitInItsCorner)
{
    TTelaMemos telas;
    T_ButtonMemoLink::FinalizarComponentes(telas.Tela);
    TPNMemo *obs = telas.Memo("Mm_Obs");
    EXPECT_TRUE(T_LinkShowMemoDB::getInstance(obs));
    EXPECT_TRUE(T_LinkSearchMemoDB::getInstance(obs));
    EXPECT_FALSE(T_LinkListMemoDB::getInstance(obs));
    EXPECT_EQ(obs->parentWidget()->objectName(), QStringLiteral("Mm_Obs_MEMOLINK_PANEL"));
    EXPECT_EQ(obs->parentWidget()->geometry(), QRect(10, 10, 200, 80));
    EXPECT_EQ(telas.Memo("Mm_Isento")->parentWidget(), telas.Tela.data());
    EXPECT_FALSE(T_LinkSearchMemoDB::getInstance(telas.Memo("Mm_SoExpandir")));

    TPNMemo *lista = telas.Memo("Mm_Lista");
    const int direita = lista->x() + lista->width();
    EXPECT_EQ(T_LinkShowMemoDB::getInstance(lista)->x(), direita - 19);
    EXPECT_EQ(T_LinkSearchMemoDB::getInstance(lista)->x(), direita - 38);
    EXPECT_EQ(T_LinkListMemoDB::getInstance(lista)->x(), direita - 60);
    EXPECT_EQ(T_LinkShowMemoDB::getInstance(lista)->y(), 80 - 17 - 2);

    const int antes = telas.Tela->ComponentCount();
    T_ButtonMemoLink::CreateComponentsTask(telas.Tela); // complete: nothing more
    QTest::qWait(150);
    EXPECT_EQ(telas.Tela->ComponentCount(), antes);
    delete telas.Tela;
}

TEST_F(Links, DeferredMemoLinksComeOnceAndAFreedFormIsLeftAlone)
{
    TTelaMemos viva;
    T_ButtonMemoLink::CreateComponentsTask(viva.Tela);
    T_ButtonMemoLink::CreateComponentsTask(viva.Tela);
    EXPECT_TRUE(EstadoMemoLink(viva.Tela)->FPendente);
    EXPECT_FALSE(T_LinkShowMemoDB::getInstance(viva.Memo("Mm_Obs")));

    TTelaMemos liberada;
    T_ButtonMemoLink::CreateComponentsTask(liberada.Tela);
    delete liberada.Tela;

    QTRY_VERIFY_WITH_TIMEOUT(EstadoMemoLink(viva.Tela)->FConcluido, 2000);
    EXPECT_FALSE(EstadoMemoLink(viva.Tela)->FPendente);
    EXPECT_TRUE(T_LinkShowMemoDB::getInstance(viva.Memo("Mm_Obs")));
    EXPECT_EQ(viva.Tela->findChildren<T_LinkShowMemoDB *>().size(), 3);
    delete viva.Tela;
}

TEST_F(Links, F5InAMemoRunsTheObservationSearch)
{
    TTelaMemos telas;
    T_ButtonMemoLink::FinalizarComponentes(telas.Tela);
    QStringList pesquisados;
    T_LinkSearchMemoDB::SetOnPesquisarMemo(
        [&](TPNMemo *pMemo, QObject *) { pesquisados << pMemo->objectName(); });
    QTest::keyClick(telas.Memo("Mm_Obs"), Qt::Key_F5);
    telas.Memo("Mm_Lista")->setReadOnly(true);
    QTest::keyClick(telas.Memo("Mm_Lista"), Qt::Key_F5);
    EXPECT_EQ(pesquisados, QStringList { QStringLiteral("Mm_Obs") });
    EXPECT_TRUE(telas.Memo("Mm_Obs")->toPlainText().isEmpty());
    T_LinkSearchMemoDB::SetOnPesquisarMemo({});
    delete telas.Tela;
}

// ---- legend links and colours ---------------------------------------------------------------

TEST_F(Links, NineLegendShapesGetTheirLinksInThreeTurns)
{
    QPointer<TPNForm> tela = new TPNForm;
    auto *frame = tela->Criar<TPNFrame>(QStringLiteral("Frm_Legenda"));
    QList<TPNShape *> shapes;
    for (int i = 0; i < 9; ++i) {
        auto *shape = frame->Criar<TPNShape>(QStringLiteral("Shp_%1").arg(i));
        shape->SetTag(-9999);
        shapes << shape;
    }
    tela->Criar<TPNShape>(QStringLiteral("Shp_SemLegenda"));
    int criados = 0;
    T_LegendaConfig::SetOnLegendaLinkCriando([&](TPNShape *) { ++criados; });
    TLegendaConfigFormState *estado = EstadoLegenda(tela);
    estado->LimparShapesPendentes();
    T_LegendaConfig::ColetarShapes(tela, *estado);
    T_LegendaConfig::ProcessarLote(tela);
    EXPECT_EQ(criados, 4);
    QTRY_COMPARE(criados, 9);
    EXPECT_TRUE(estado->FConcluido);
    T_LegendaConfig::FinalizarLegendas(tela);
    EXPECT_EQ(criados, 9);
    T_LegendaConfig::SetOnLegendaLinkCriando({});
    delete tela;
}

TEST_F(Links, ALegendClickRunsTheShapesOwnHandlerBeforeTheColourChoice)
{
    TPNForm tela;
    auto *shape = tela.Criar<TPNShape>(QStringLiteral("Shp_Atrasado"));
    shape->SetTag(-9999);
    QStringList ordem;
    shape->OnClick = [&](QObject *) { ordem << QStringLiteral("proprio"); };
    T_LegendaConfig::SetOnLegendaCorAlterada([&](TPNShape *) { ordem << QStringLiteral("cor"); });
    T_LegendaConfig::FinalizarLegendas(&tela);
    shape->OnClick(shape);
    EXPECT_EQ(ordem, (QStringList { QStringLiteral("proprio"), QStringLiteral("cor") }));
    T_LegendaConfig::SetOnLegendaCorAlterada({});
}

TEST_F(Links, ThePaletteHighlightsOnlyAColourItHolds)
{
    Tf_SeletorCorPadrao seletor;
    ASSERT_EQ(seletor.Swatches().size(), 57);
    EXPECT_EQ(seletor.Swatches().first()->BrushColor(), 0xEEEBFF); // Red 50 as BGR
    EXPECT_EQ(seletor.Swatches()[2]->geometry(), QRect(12, 76, 28, 28));
    seletor.SetCorInicial(0xD2CDFF);
    ASSERT_TRUE(seletor.SwatchAtual());
    EXPECT_EQ(seletor.SwatchAtual()->PenWidth(), 2);
    seletor.SetCorInicial(0x123456);
    EXPECT_FALSE(seletor.SwatchAtual());
    EXPECT_EQ(seletor.CorSelecionada(), 0x123456);
}

TEST_F(Links, ACancelledPickKeepsTheColour)
{
    QTimer::singleShot(0, [] { SeletorCorPadrao()->Btn_Cancelar->click(); });
    EXPECT_EQ(EscolherCorPadrao(0x00FF00), 0x00FF00);
    QTimer::singleShot(0, [] { SeletorCorPadrao()->Btn_Confirmar->click(); });
    EXPECT_EQ(EscolherCorPadrao(0x123456), 0x123456);
}

class LinksNoBanco : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite() { IniciarUmaVez(); }
    void Executar(const QString &pSQL) { TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSQL, {}); }
    static QStringList Coluna(const QString &pSQL, const QString &pCampo)
    {
        const std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
        transacao->StartTransaction();
        const std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
        sql->SQL().SetText(pSQL);
        sql->ExecQuery();
        QStringList valores;
        for (; !sql->Eof(); sql->Next())
            valores << sql->FieldByName(pCampo).AsString();
        sql->Close();
        transacao->Commit();
        return valores;
    }
};

TEST_F(LinksNoBanco, LegendColoursAreStoredPerUserAndPaintedWhenTheLinkComes)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = 31;
    TPNForm tela;
    tela.setObjectName(QStringLiteral("fCad_Tarefa"));
    auto *shape = tela.Criar<TPNShape>(QStringLiteral("Shp_Atrasado"));
    shape->SetTag(-9999);
    shape->SetBrushColor(0xFFFFFF);
    TPN_CorPadrao::SetValor(TPN_CorPadrao::NomeForm(shape), shape->objectName(), 0xD2CDFF);
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select PARAMETRO || '=' || VALOR from SYS_ATUALIZACAO "
                                         "where FK_SYS_USUARIO = 31"))
                  .AsString(),
        QStringLiteral("[XSHP]FCAD_TAREFA|#|SHP_ATRASADO=13815295"));
    // A second user's colour and a stored value that is no number do not leak in.
    TPN_DADOS::SetValor(TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"), QStringLiteral("Shp_Outro")),
        TPN_CorPadrao::Chave(QStringLiteral("fCad_Tarefa"), QStringLiteral("Shp_Outro")), QStringLiteral("azul"),
        32);
    TPN_CorPadrao::INICIALIZAR();
    T_LegendaConfig::FinalizarLegendas(&tela);
    EXPECT_EQ(shape->BrushColor(), 0xD2CDFF);
    int cor = 0;
    EXPECT_FALSE(ObterCorUsuarioCache(32, TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"),
                                              QStringLiteral("Shp_Outro")), nullptr, cor));
    EXPECT_FALSE(ObterCorUsuarioCache(32, TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"),
                                              QStringLiteral("Shp_Atrasado")), nullptr, cor));
}

TEST_F(LinksNoBanco, TheTelephonePickListsOnlyTheLoggedUsersContacts)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (1, 7, 'Ana')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (2, 8, 'Bruno')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (1, 1, 1, '(19) 99876-5432')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (2, 2, 1, '(11) 91234-5678')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (3, 1, 2, 'ana@exemplo.com.br')"));
    QStringList listados;
    T_LinkPhoneLabel::InstalarFonteContatos({ [](int) { return true; }, [&](const TConsultaContatos &pConsulta) {
                                                 const QString sql = pConsulta.SQLSelect + QStringLiteral("\rWHERE ")
                                                     + pConsulta.SQLFiltro + QStringLiteral("\rORDER BY ")
                                                     + pConsulta.SQLOrdem;
                                                 listados = Coluna(sql, pConsulta.FieldResult);
                                                 return listados.value(0);
                                             } });
    TPNForm tela;
    auto *fone = tela.Criar<TPNEdit>(QStringLiteral("Ed_Fone"));
    T_LinkPhoneLabel link(&tela);
    link.SetParentEdit(fone);
    link.Executar();
    EXPECT_EQ(listados, QStringList { QStringLiteral("(19) 99876-5432") });
    EXPECT_EQ(fone->text(), QStringLiteral("(19)99876-5432"));
    T_LinkPhoneLabel::InstalarFonteContatos({});
}

TEST_F(LinksNoBanco, AShortNumberNeedsTheCompanysAreaCode)
{
    try {
        T_LinkPhoneLabel::ComDDD(QStringLiteral("998765432"));
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Telefone sem DDD."));
    }
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("19998765432")), QStringLiteral("19998765432"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL) values (3, 'Norvia')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, FONE, CELULAR) "
                            "values (1, 3, '', '(19) 3232-1000')"));
    GSysCfg().Geral.CfgDefault().EmpresaId = 3;
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("998765432")), QStringLiteral("19998765432"));
    GSysCfg().Geral.CfgDefault().EmpresaId = 0;
}

} // namespace
