// The quick-add of simple tables on a real database, from a test screen whose lookup field has
// the "+" link: what each kind writes and hands back to the field, the duplicate test, the cost
// centres' codes (also from two workstations at once), the refusals before the form shows, and
// the form's own keys.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "tst_ConsultaHelpers.h"

#include "access/TOtr_Usuario.h"
#include "access/TfLoginSecundarioBase.h"
#include "access/Tf_Toast.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TDbSchema.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "lookup/TCad_CadastroInfoSimplificado.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TTipoCadastroSimplificadoInitialization.h"
#include "lookup/TfCad_CadastroInfoSimplificado.h"
#include "support/TRespostasModais.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using TestSupport::TRespostasModais;
using K = TCadSimpTipoLkp;

namespace {

constexpr int kAdministrador = 31;
constexpr int kSemPermissao = 32;
constexpr int kGrupoBebidas = 5;
constexpr int kContaDespesas = 12;
constexpr int kContaVazia = 20;

const QString kSemTipo = u"Não é possível abrir o cadastro para este tipo!"_s;

// A screen with one lookup field and its "+": the field holds a key, or a code for cost centres.
struct TTelaTeste {
    explicit TTelaTeste(K pTipo, bool pEditando = true)
        : Campo(pTipo == K::TpLkp_CentroCusto ? u"CODIGO"_s : u"CHAVE"_s)
    {
        Dados.FieldDefs().Add(u"CHAVE"_s, ftInteger);
        Dados.FieldDefs().Add(u"CODIGO"_s, ftString, 20);
        Dados.CreateDataSet();
        Dados.Append();
        Dados.Post();
        Fonte.SetDataSet(&Dados);
        auto *rotulo = Tela.Criar<TPNLabel>(u"DBLbl_Campo"_s);
        rotulo->setText(u"Campo"_s);
        rotulo->setGeometry(10, 10, 160, 20);
        Edit = Tela.Criar<TPNButtonEdit>(u"DBEd_Campo"_s);
        Edit->setGeometry(10, 32, 160, 24);
        TPN_Interface::SetField(&Fonte, { Campo }, Edit);
        while (Dados.ControlsDisabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Mais = TPN_Interface::setAdd(rotulo, Edit, pTipo);
        if (pEditando)
            Dados.Edit();
        Tela.resize(300, 100);
        Tela.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Tela));
    }
    void ClicarMais() { QTest::mouseClick(Mais, Qt::LeftButton); }
    Variant Valor() const { return Dados.FieldByName(Campo).AsVariant(); }

    QString Campo;
    TAbsMemDataSet Dados;
    TAbsDtSrc Fonte;
    TPNForm Tela;
    TPNButtonEdit *Edit = nullptr;
    T_DynamicLabelDbAdd *Mais = nullptr;
};

int LinhaCom(TfCns_Generica &pDialogo, const QString &pTexto)
{
    const QStringList linhas = TestConsulta::Linhas(pDialogo);
    for (int r = 0; r < linhas.size(); ++r)
        if (linhas[r].contains(pTexto))
            return r;
    return -1;
}

TRespostasModais::TResposta EscolherNaConsulta(const QString &pTexto)
{
    return [pTexto](QWidget &pJanela) {
        auto *dialogo = dynamic_cast<TfCns_Generica *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        TestConsulta::PesquisarTudo(*dialogo);
        ASSERT_TRUE(QTest::qWaitFor([&] { return LinhaCom(*dialogo, pTexto) >= 0; })) << pTexto.toStdString();
        TestConsulta::Confirmar(*dialogo, LinhaCom(*dialogo, pTexto));
    };
}

TRespostasModais::TResposta EscolherTipo(int pPosicao)
{
    return [pPosicao](QWidget &pJanela) {
        auto *dialogo = dynamic_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        for (int i = 0; i < pPosicao; ++i)
            QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
    };
}

const TRespostasModais::TResposta Escape = [](QWidget &pJanela) {
    QWidget *alvo = pJanela.focusWidget() ? pJanela.focusWidget() : &pJanela;
    QTest::keyClick(alvo, Qt::Key_Escape);
};

TfCad_CadastroInfoSimplificado &Formulario(QWidget &pJanela)
{
    auto *form = qobject_cast<TfCad_CadastroInfoSimplificado *>(&pJanela);
    EXPECT_TRUE(form) << pJanela.metaObject()->className();
    return *form;
}

TPNEdit *Descricao(TfCad_CadastroInfoSimplificado &pForm)
{
    return pForm.findChild<TPNEdit *>(u"DBEd_Descricao"_s);
}

void Digitar(TfCad_CadastroInfoSimplificado &pForm, const QString &pTexto)
{
    QTest::mouseClick(Descricao(pForm), Qt::LeftButton);
    QTest::keyClicks(Descricao(pForm), pTexto);
}

void Gravar(TfCad_CadastroInfoSimplificado &pForm)
{
    QTest::mouseClick(pForm.findChild<TPNButton *>(u"Btn_Gravar"_s), Qt::LeftButton);
}

// A save that failed leaves the form open; the test goes on without it instead of waiting.
void FechadoAposGravar(TfCad_CadastroInfoSimplificado &pForm)
{
    EXPECT_FALSE(pForm.isVisible()) << "the save failed and the form stayed open";
    if (pForm.isVisible())
        QTest::keyClick(Descricao(pForm), Qt::Key_Escape);
}

// Types pTexto and saves, by the button or by F10; the caption seen goes to pTitulo.
TRespostasModais::TResposta Preencher(const QString &pTexto, QString *pTitulo = nullptr, bool pF10 = false)
{
    return [pTexto, pTitulo, pF10](QWidget &pJanela) {
        TfCad_CadastroInfoSimplificado &form = Formulario(pJanela);
        if (pTitulo)
            *pTitulo = form.Caption();
        Digitar(form, pTexto);
        if (pF10)
            QTest::keyClick(Descricao(form), Qt::Key_F10);
        else
            Gravar(form);
        FechadoAposGravar(form);
    };
}

class CadastroSimplificado : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        TSysCfgGlobals::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
        TTipoCadastroSimplificadoInitialization::INICIALIZAR();
        TfCad_CadastroInfoSimplificado::INICIALIZAR();
        Usuario(kAdministrador, TUsuarioTipo::UsTp_Administrador);
        Usuario(kSemPermissao, TUsuarioTipo::UsTp_Usuario);
        TDadosGerais::getInstance().UsuarioAtual().ID = kAdministrador;
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Registrar(pDialogo); });
        for (const QString &sql :
            {
                u"insert into PRODUTO_GRUPO (ID, DESCRICAO) values (5, 'BEBIDAS')"_s,
                u"insert into CAD_CONTAS (ID, NOME, TIPO) values (12, 'DESPESAS', 0)"_s,
                u"insert into CAD_CONTAS (ID, NOME, TIPO) values (20, 'INVESTIMENTOS', 0)"_s,
                u"insert into CAD_CONTAS (ID, NOME, TIPO) values (21, 'MARKETING', 0)"_s,
                u"insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (1, 'ALUGUEL', 2, 0, 12)"_s,
                u"alter sequence GEN_CAD_CONTAS_ITEM restart with 1"_s,
            })
            FObservador->Executar(sql);
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TInstallSettings::Clear();
        // The form's record object holds a transaction of the connection that closes now.
        TfCad_CadastroInfoSimplificado::INICIALIZAR();
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<Tf_Toast *>(janela))
                delete janela;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static void Usuario(int pId, TUsuarioTipo pTipo) { GSysCfg().Usuario(pId).UsuarioTipo = pTipo; }

    // Notices and error dialogs as their texts; the super-administrator's login is answered
    // with FSenhaMestre (refused when empty).
    void Registrar(TPNForm &pDialogo)
    {
        if (auto *login = qobject_cast<TfLoginSecundarioBase *>(&pDialogo)) {
            if (!FSenhaMestre.isEmpty()) {
                if (login->ModoCodigo())
                    login->AlternarModo();
                QTest::keyClicks(login->Ed_Nome, u"MESTRE"_s);
                QTest::keyClicks(login->Ed_Senha, FSenhaMestre);
                login->Btn_Confirmar->click();
            }
            if (login->ModalResult() == mrNone)
                login->Cancelar();
            return;
        }
        QStringList textos;
        if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
            textos << excecao->Texto() << excecao->Mensagem();
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            textos << rotulo->text();
        FMensagens << textos.join(u' ');
    }
    bool Mostrou(const QString &pTexto) const
    {
        return std::any_of(FMensagens.cbegin(), FMensagens.cend(),
            [&](const QString &pMensagem) { return pMensagem.contains(pTexto); });
    }
    static QStringList Toasts()
    {
        QStringList mensagens;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *toast = qobject_cast<Tf_Toast *>(janela))
                mensagens << toast->Mensagem();
        return mensagens;
    }

    void ConfirmarSuperAdministrador()
    {
        const QString salt = u"0f1e2d3c4"_s;
        TInstallSettings::Set(u"SUPER_ADMINISTRADOR"_s,
            u"mestre:"_s + salt + u':'
                + Rtl::FromAnsi(TOtr_Usuario::HashSenha("SEGREDO", Rtl::ToAnsi(salt))));
        FSenhaMestre = u"SEGREDO"_s;
    }

    int Linhas(const QString &pTabela)
    {
        return FObservador->Valor(u"select count(*) from "_s + pTabela).AsInteger();
    }
    Variant Coluna(const QString &pTabela, const QString &pColuna, const Variant &pID)
    {
        return FObservador->Valor(
            u"select %1 from %2 where ID = %3"_s.arg(pColuna, pTabela, QString::number(pID.AsInteger())));
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    QStringList FMensagens;
    QString FSenhaMestre;
};

// Every kind: its caption, the row with its extra columns, the key (or code) in the field, and the
// same text again, trimmed, giving that key back without a write.
TEST_F(CadastroSimplificado, EachKindsPlusAddsARowAndTheSameTextAgainGivesItsKey)
{
    ConfirmarSuperAdministrador();
    const QList<TRespostasModais::TResposta> nenhuma;
    const struct {
        K Tipo;
        QString Titulo;
        QString Tabela;
        QString Coluna;
        QList<TRespostasModais::TResposta> Antes; // answered before the form, on each opening
        QStringList Extras; // "column=value" of the new row
    } casos[] = {
        { K::TpLkp_RamoAtividade, u"Cadastro de Ramo Atividade [ESC] para fechar"_s,
            u"CADASTRO_RAMO_ATIVIDADE"_s, u"DESCRICAO"_s, nenhuma, {} },
        { K::TpLkp_Regiao, u"Cadastro de Região [ESC] para fechar"_s, u"REGIAO"_s, u"DESCRICAO"_s, nenhuma,
            {} },
        { K::TpLkp_EmpresaGrupo, u"Cadastro de Grupo de Empresa [ESC] para fechar"_s, u"CADASTRO_GRUPO"_s,
            u"DESCRICAO"_s, nenhuma, { u"STATUS=1"_s } },
        { K::TpLkp_Funcao, u"Cadastro de Função [ESC] para fechar"_s, u"CADASTRO_FUNCAO"_s, u"DESCRICAO"_s,
            nenhuma, {} },
        { K::TpLkp_Escola, u"Cadastro de Escola [ESC] para fechar"_s, u"CADASTRO_ESCOLA"_s, u"DESCRICAO"_s,
            nenhuma, {} },
        { K::TpLkp_SerieEscolar, u"Cadastro de Serie Escolar [ESC] para fechar"_s, u"LISTA_ESCOLAR_SERIE"_s,
            u"DESCRICAO"_s, nenhuma, {} },
        { K::TpLkp_ProdutoSubgrupo, u"Cadastro de Grupo/Subgrupo [ESC] para fechar"_s, u"PRODUTO_SUBGRUPO"_s,
            u"DESCRICAO"_s, { EscolherNaConsulta(u"BEBIDAS"_s) }, { u"FK_PRODUTO_GRUPO=5"_s } },
        { K::TpLkp_CentroCusto, u"Cadastro de Centro de Custo [ESC] para fechar"_s, u"CAD_CONTAS_ITEM"_s,
            u"NOME"_s, { EscolherNaConsulta(u"DESPESAS"_s) }, { u"FK_CAD_CONTAS=12"_s, u"CODIGO=3"_s } },
        { K::TpLkp_Operacao, u"Cadastro de Operação Financeira [ESC] para fechar"_s, u"OPERACAO"_s,
            u"DESCRICAO"_s, { EscolherTipo(1) }, { u"TIPO=1"_s } },
        { K::TpLkp_OperacaoCredito, u"Cadastro de Operação Financeira [ESC] para fechar"_s, u"OPERACAO"_s,
            u"DESCRICAO"_s, nenhuma, { u"TIPO=1"_s } },
        { K::TpLkp_OperacaoDebito, u"Cadastro de Operação Financeira [ESC] para fechar"_s, u"OPERACAO"_s,
            u"DESCRICAO"_s, nenhuma, { u"TIPO=0"_s } },
        { K::TpLkp_TipoPagamento, u"Cadastro de Tipo de Pagamento [ESC] para fechar"_s, u"TIPO_PAGAMENTO"_s,
            u"DESCRICAO"_s, { EscolherTipo(2) }, { u"TIPO=2"_s } },
        { K::TpLkp_PedidoSituacao, u"Cadastro de Situação de Pedido [ESC] para fechar"_s,
            u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, nenhuma, { u"TIPO_PEDIDO=0"_s, u"STATUS_PEDIDO=5"_s } },
        { K::TpLkp_GrupoFiscal, u"Cadastro de Grupo Fiscal [ESC] para fechar"_s, u"PRODUTO_FISCAL_GRUPO"_s,
            u"DESCRICAO"_s, nenhuma, {} },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Tabela.toStdString() + " " + std::to_string(int(caso.Tipo)));
        const QString texto = u"novo item %1"_s.arg(int(caso.Tipo));
        TTelaTeste tela(caso.Tipo);
        ASSERT_TRUE(tela.Mais);
        const int antes = Linhas(caso.Tabela);

        TRespostasModais respostas;
        for (const auto &resposta : caso.Antes)
            respostas.Adicionar(resposta);
        QString titulo;
        respostas.Adicionar(Preencher(texto, &titulo));
        tela.ClicarMais();
        EXPECT_TRUE(respostas.Esgotadas());
        EXPECT_EQ(respostas.Inesperados, 0);
        EXPECT_EQ(titulo, caso.Titulo);
        ASSERT_EQ(Linhas(caso.Tabela), antes + 1);
        const Variant chave = FObservador->Valor(
            u"select max(ID) from %1 where %2 = '%3'"_s.arg(caso.Tabela, caso.Coluna, texto.toUpper()));
        ASSERT_FALSE(chave.IsNullOrEmpty());
        for (const QString &extra : caso.Extras)
            EXPECT_EQ(
                Coluna(caso.Tabela, extra.section(u'=', 0, 0), chave).AsString(), extra.section(u'=', 1))
                << extra.toStdString();
        const Variant esperado = caso.Tipo == K::TpLkp_CentroCusto ? Variant(u"12.03"_s) : chave;
        EXPECT_EQ(tela.Valor().AsString(), esperado.AsString());

        // Saved a moment ago: found in the database, with spaces around, by F10.
        tela.Dados.FieldByName(tela.Campo).Clear();
        for (const auto &resposta : caso.Antes)
            respostas.Adicionar(resposta);
        respostas.Adicionar(Preencher(u"  "_s + texto + u" "_s, nullptr, true));
        tela.ClicarMais();
        EXPECT_TRUE(respostas.Esgotadas());
        EXPECT_EQ(Linhas(caso.Tabela), antes + 1);
        EXPECT_EQ(tela.Valor().AsString(), esperado.AsString());
    }
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(u'\n').toStdString();
}

// The first code of an account is 1, then the highest plus 1; a name typed again under its
// account gives back that cost centre's own code, under another account it is a new one.
TEST_F(CadastroSimplificado, CostCentreCodesFollowTheAccountsHighestCode)
{
    const auto adicionar = [](int pConta, const QString &pNome) {
        TRespostasModais respostas;
        respostas.Adicionar(Preencher(pNome));
        TCadastroSimplificadoResultado resultado;
        EXPECT_TRUE(TfCad_CadastroInfoSimplificado::Executar(K::TpLkp_CentroCusto, pConta, resultado));
        return resultado.Codigo;
    };
    EXPECT_EQ(adicionar(kContaVazia, u"acoes"_s), u"20.01"_s);
    EXPECT_EQ(adicionar(kContaVazia, u"fundos"_s), u"20.02"_s);
    EXPECT_EQ(adicionar(kContaVazia, u"acoes"_s), u"20.01"_s);
    EXPECT_EQ(adicionar(kContaDespesas, u"aluguel"_s), u"12.02"_s);
    EXPECT_EQ(adicionar(21, u"acoes"_s), u"21.01"_s);
    EXPECT_EQ(FObservador
                  ->Valor(u"select list(FK_CAD_CONTAS || '.' || CODIGO || ' ' || NOME, ', ') from "
                          u"(select * from CAD_CONTAS_ITEM order by ID)"_s)
                  .AsString(),
        u"12.2 ALUGUEL, 20.1 ACOES, 20.2 FUNDOS, 21.1 ACOES"_s);
}

// Two workstations read the same highest code; the one writing second is refused by the unique
// index and takes the next code.
TEST_F(CadastroSimplificado, TwoWorkstationsAddingCostCentresAtOnceGetDifferentCodes)
{
    TAbsDataBase outraEstacao { nullptr };
    ASSERT_TRUE(TestSupport::ConectarTeste(outraEstacao, FCaminho));
    const auto novo = [](TAbsDataBase *pBase, const QString &pNome) {
        std::unique_ptr<TCad_CadastroInfoSimplificado> registro(
            TBaseSistema::Create<TCad_CadastroInfoSimplificado>(nullptr, pBase));
        registro->SetTipoLookup(K::TpLkp_CentroCusto);
        registro->SetValorTipo(kContaDespesas);
        registro->Incluir();
        registro->Campo(u"FK_CAD_CONTAS"_s)->SetAsInteger(kContaDespesas);
        registro->Campo(u"NOME"_s)->SetAsString(pNome);
        return registro;
    };
    std::unique_ptr<TCad_CadastroInfoSimplificado> aqui = novo(TBaseDadosPadrao::BD(), u"LUZ"_s);
    std::unique_ptr<TCad_CadastroInfoSimplificado> la = novo(&outraEstacao, u"AGUA"_s);
    bool adiantou = false;
    aqui->SetOnBeforeSendDB([&](TBaseSistema *) {
        if (std::exchange(adiantou, true))
            return;
        la->GravarEEnviar();
        EXPECT_EQ(la->CCusto(), u"12.03"_s);
    });
    aqui->GravarEEnviar();
    EXPECT_TRUE(adiantou);
    EXPECT_EQ(aqui->CCusto(), u"12.04"_s);
    EXPECT_EQ(FObservador
                  ->Valor(u"select list(NOME || ' ' || CODIGO, ', ') from "
                          u"(select * from CAD_CONTAS_ITEM where FK_CAD_CONTAS = 12 order by CODIGO)"_s)
                  .AsString(),
        u"ALUGUEL 2, AGUA 3, LUZ 4"_s);
    la.reset();
    outraEstacao.Desconectar(true);
}

// The type value restricts the duplicate test even when it is 0: the name of a credit operation
// typed in a debit field makes a debit operation, and the same name is found again per type.
TEST_F(CadastroSimplificado, ADebitFieldNeverReceivesACreditOperation)
{
    FObservador->Executar(
        u"insert into OPERACAO (ID, DESCRICAO, TIPO) values (next value for GEN_OPERACAO_ID, 'JUROS', 1)"_s);
    const int credito = FObservador->Valor(u"select ID from OPERACAO where TIPO = 1"_s).AsInteger();
    TTelaTeste debito(K::TpLkp_OperacaoDebito);
    TRespostasModais respostas;
    respostas.Adicionar(Preencher(u"juros"_s));
    debito.ClicarMais();
    EXPECT_NE(debito.Valor().AsInteger(), credito);
    EXPECT_EQ(Coluna(u"OPERACAO"_s, u"TIPO"_s, debito.Valor()).AsInteger(), 0);

    TTelaTeste outroCredito(K::TpLkp_OperacaoCredito);
    respostas.Adicionar(Preencher(u"juros"_s));
    outroCredito.ClicarMais();
    EXPECT_EQ(outroCredito.Valor().AsInteger(), credito);
    EXPECT_EQ(Linhas(u"OPERACAO"_s), 2);
}

// Each refusal before the form: no form shown, nothing written, the notice or message given.
TEST_F(CadastroSimplificado, RefusalsComeBeforeTheFormShows)
{
    const struct {
        K Tipo;
        bool Editando;
        int Usuario;
        QList<TRespostasModais::TResposta> Respostas;
        QString Toast;
        QString Mensagem;
    } casos[] = {
        { K::TpLkp_Regiao, false, kAdministrador, {},
            u"Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"_s, {} },
        { K::TpLkp_Regiao, true, kSemPermissao, {}, {}, u"Usuário sem permissão para acessar a tela!"_s },
        { K::TpLkp_ProdutoSubgrupo, true, kAdministrador, { Escape }, kSemTipo, {} },
        { K::TpLkp_CentroCusto, true, kAdministrador, { Escape }, kSemTipo, {} },
        { K::TpLkp_Operacao, true, kAdministrador, { Escape }, kSemTipo, {} },
        { K::TpLkp_TipoPagamento, true, kAdministrador, { Escape }, kSemTipo, {} },
        { K::TpLkp_GrupoFiscal, true, kAdministrador, {}, {},
            u"Você não tem permissão para acessar este formulario!"_s },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(int(caso.Tipo));
        FMensagens.clear();
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<Tf_Toast *>(janela))
                delete janela;
        TDadosGerais::getInstance().UsuarioAtual().ID = caso.Usuario;
        const QString tabela = SimplificadoTipo(caso.Tipo).TableName;
        const int antes = Linhas(tabela);
        TTelaTeste tela(caso.Tipo, caso.Editando);
        TRespostasModais respostas;
        for (const auto &resposta : caso.Respostas)
            respostas.Adicionar(resposta);
        tela.ClicarMais();
        EXPECT_TRUE(respostas.Esgotadas());
        EXPECT_EQ(respostas.Inesperados, 0);
        EXPECT_EQ(Linhas(tabela), antes);
        EXPECT_TRUE(tela.Valor().IsNull());
        if (!caso.Toast.isEmpty()) {
            EXPECT_EQ(Toasts(), QStringList { caso.Toast });
        }
        if (!caso.Mensagem.isEmpty()) {
            EXPECT_TRUE(Mostrou(caso.Mensagem)) << FMensagens.join(u'\n').toStdString();
        }
    }
}

// Gravar with a blank description keeps the form open with the row pending; Escape then closes
// it without writing anything or touching the field.
TEST_F(CadastroSimplificado, ABlankDescriptionKeepsTheFormOpenAndEscapeWritesNothing)
{
    TTelaTeste tela(K::TpLkp_Funcao);
    TRespostasModais respostas;
    bool aberto = false;
    TDataSetState estado = dsInactive;
    respostas.Adicionar([&](QWidget &pJanela) {
        TfCad_CadastroInfoSimplificado &form = Formulario(pJanela);
        Gravar(form);
        aberto = form.isVisible();
        estado = form.Cadastro()->DtSet()->State();
        Digitar(form, u"   "_s);
        Gravar(form);
        Digitar(form, u"analista"_s);
        QTest::keyClick(Descricao(form), Qt::Key_Escape);
    });
    tela.ClicarMais();
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_TRUE(aberto);
    EXPECT_EQ(estado, dsInsert);
    EXPECT_EQ(FMensagens.filter(u"Por favor digite uma descrição!"_s).size(), 2)
        << FMensagens.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(u"CADASTRO_FUNCAO"_s), 0);
    EXPECT_TRUE(tela.Valor().IsNull());
    EXPECT_FALSE(TfCad_CadastroInfoSimplificado::getInstance()->isVisible());
}

// Two openings in a row for different kinds: the second shows only its own caption, table and
// description column.
TEST_F(CadastroSimplificado, TheSecondOpeningShowsOnlyTheSecondKind)
{
    TTelaTeste centro(K::TpLkp_CentroCusto);
    TRespostasModais respostas;
    respostas.Adicionar(EscolherNaConsulta(u"DESPESAS"_s));
    respostas.Adicionar(Escape);
    centro.ClicarMais();

    TTelaTeste regiao(K::TpLkp_Regiao);
    QString titulo, tabela, coluna;
    bool semCodigo = false;
    respostas.Adicionar([&](QWidget &pJanela) {
        TfCad_CadastroInfoSimplificado &form = Formulario(pJanela);
        titulo = form.Caption();
        tabela = form.Cadastro()->DefTabela().TableName;
        coluna = TPNFieldDataLink::De(Descricao(form))->FieldName();
        semCodigo = !form.Cadastro()->DtSet()->FindField(u"CODIGO"_s)
            && !form.Cadastro()->DtSet()->FindField(u"NOME"_s);
        EXPECT_TRUE(Descricao(form)->text().isEmpty());
        Digitar(form, u"norte"_s);
        Gravar(form);
        FechadoAposGravar(form);
    });
    regiao.ClicarMais();
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(titulo, u"Cadastro de Região [ESC] para fechar"_s);
    EXPECT_EQ(tabela, u"REGIAO"_s);
    EXPECT_EQ(coluna, u"DESCRICAO"_s);
    EXPECT_TRUE(semCodigo);
    EXPECT_EQ(Coluna(u"REGIAO"_s, u"DESCRICAO"_s, regiao.Valor()).AsString(), u"NORTE"_s);
    EXPECT_EQ(Linhas(u"CAD_CONTAS_ITEM"_s), 1);
}

// On the demonstration database: its payment kinds, written with their keys, leave the quick-add
// a free key, and the permission modules the "+" checks are there.
TEST_F(CadastroSimplificado, OnTheDemoDatabaseANewPaymentKindTakesAFreeKey)
{
    {
        const std::unique_ptr<TFbAttachment> anexo = TestSupport::TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }
    const int maior = FObservador->Valor(u"select max(ID) from TIPO_PAGAMENTO"_s).AsInteger();
    ASSERT_GT(maior, 0);
    TTelaTeste tela(K::TpLkp_TipoPagamento);
    TRespostasModais respostas;
    respostas.Adicionar(EscolherTipo(0));
    respostas.Adicionar(Preencher(u"vale cultura"_s));
    tela.ClicarMais();
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_GT(tela.Valor().AsInteger(), maior);
    EXPECT_EQ(Coluna(u"TIPO_PAGAMENTO"_s, u"DESCRICAO"_s, tela.Valor()).AsString(), u"VALE CULTURA"_s);
    QStringList modulos;
    for (K tipo = K::TpLkp_RamoAtividade; tipo <= K::TpLkp_GrupoFiscal; tipo = K(int(tipo) + 1))
        if (!modulos.contains(SimplificadoTipo(tipo).Modulo))
            modulos << SimplificadoTipo(tipo).Modulo;
    EXPECT_EQ(
        FObservador
            ->Valor(u"select count(*) from SYS_MODULO where MODULO in ('%1')"_s.arg(modulos.join(u"', '"_s)))
            .AsInteger(),
        modulos.size());
}

// A wrong description column is a setup fault, told apart from a user's error.
TEST_F(CadastroSimplificado, AMissingDescriptionColumnIsASetupFault)
{
    std::unique_ptr<TCad_CadastroInfoSimplificado> registro(
        TBaseSistema::Create<TCad_CadastroInfoSimplificado>(nullptr));
    registro->SetTipoLookup(K::TpLkp_Escola);
    registro->Incluir();
    registro->SetCampoTexto(u"NOME_ESCOLA"_s);
    try {
        registro->Validar();
        ADD_FAILURE() << "no such column";
    } catch (const TExceptionValidacao &) {
        ADD_FAILURE() << "a setup fault is no user's error";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), u"Campo não encontrado: NOME_ESCOLA"_s);
    }
}

} // namespace
