// Versions, systems, releases, scripts and product lists through the program itself on the
// demonstration database: each screen opened from its own menu entry in the real main window,
// its main work done as a person does it, and the database checked after.
//
// The programmer makes version 3.05.13, takes 3.05.12 to test (giving up the question of the
// receiving version first, then answering it), then makes it available; types a system code
// that is taken, then a new one, and is refused the delete of a system in use; writes a script
// and a product list; the tester, as analyst, approves and rejects scripts; the tester releases 3.05.12 to
// the Vale do Sol group, which the home panel's latest-versions query then lists.

#include "../lookup/tst_ConsultaHelpers.h"
#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "dashboards/home/TOtr_AtualizacaoItens.h"
#include "development/versions/TfCad_LiberacaoVersao.h"
#include "development/versions/TfCad_ScriptsAnalise.h"
#include "development/versions/TfCad_Sistema.h"
#include "development/versions/TfCad_Versao.h"
#include "development/versions/TfCad_VersaoListaProduto.h"
#include "development/versions/TfCad_VersaoScriptIndependente.h"
#include "development/versions/TfCad_VersaoScriptPendente.h"
#include "development/versions/TfCns_Script.h"
#include "lookup/TfCns_Generica.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class VersoesDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_Versao);
        FecharTela(fCad_Sistema);
        FecharTela(fCad_LiberacaoVersao);
        FecharTela(fCad_VersaoListaProduto);
        FecharTela(fCad_VersaoScriptPendente);
        FecharTela(fCad_VersaoScriptIndependente);
        FecharTela(fCad_ScriptsAnalise);
        FecharTela(fCns_Script);
        FModais.Descartar();
        TDemonstracaoTeste::TearDown();
    }

    static QAbstractButton *Botao(TPNForm &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    // The search by code pCodigo, its one row chosen.
    static void Pesquisar(TPNForm &pTela, const QString &pCodigo)
    {
        Digitar(pTela.findChild<QLineEdit *>(u"Ed_Codigo"_s), pCodigo);
        Clicar(Botao(pTela, "BtBtn_Pesquisar"));
        auto *lista = pTela.findChild<TPNGrid *>(u"Grd_Grade"_s);
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) == 1; }));
    }
    int Inteiro(const QString &pSql) { return Valor(pSql).AsInteger(); }
    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }
    QString Etapas(int pVersao)
    {
        return Texto(u"select list(STATUS, ',') from (select STATUS from VERSAO_LOG where FK_VERSAO = %1 "
                     "order by DATA_HORA, ID)"_s.arg(pVersao));
    }
    int StatusTarefa(const QString &pAssunto)
    {
        return Inteiro(u"select STATUS from TAREFA where ASSUNTO = '%1'"_s.arg(pAssunto));
    }
    // The "Sim" of the next question clicked, as a person does.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
                sim->click();
        });
    }
    void SemResposta()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
    }

    TestSupport::TRespostasModais FModais;
};

TEST_F(VersoesDemonstracao, TheProgrammerTakesAVersionThroughItsStagesFromTheMenu)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_Versao *tela = Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Versão"_s }, fCad_Versao);
    ASSERT_TRUE(tela);

    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Digitar(tela->DBEd_Descricao, u"3.05.13"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    const int nova = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.13'"_s);
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO where ID = %1"_s.arg(nova)), 0);
    EXPECT_EQ(Etapas(nova), u"0"_s);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Status) == 1; }));

    const int versao = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s);
    const QString antes
        = Texto(u"select list(ID || ':' || STATUS || ':' || coalesce(FK_VERSAO, 0)) from TAREFA"_s);
    Clicar(Botao(*tela, "BtBtn_LimparPesquisa"));
    Pesquisar(*tela, QString::number(versao));
    Clicar(Botao(*tela, "Btn_Editar"));
    ASSERT_TRUE(tela->EmEdicao());
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Programas) >= 1; }));
    Escolher(tela->DBCmbBox_Status, u"Em Teste"_s);

    // The question of the receiving version given up: nothing is written.
    FModais.Adicionar([](QWidget &pJanela) { pJanela.close(); });
    Clicar(Botao(*tela, "Btn_Gravar"));
    EXPECT_TRUE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Selecione uma versão para requisições em desenvolvimento"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO where ID = %1"_s.arg(versao)), 0);
    EXPECT_EQ(Etapas(versao), u"0"_s);
    EXPECT_EQ(
        Texto(u"select list(ID || ':' || STATUS || ':' || coalesce(FK_VERSAO, 0)) from TAREFA"_s), antes);

    // Answered with the new version: the stage is written with its moves.
    Mensagens.clear();
    FModais.Adicionar([nova](QWidget &pJanela) {
        auto *consulta = qobject_cast<TfCns_Generica *>(&pJanela);
        ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
        TestConsulta::EscolherCodigo(*consulta, QString::number(nova));
    });
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_TRUE(TestSupport::AguardarTela([tela] { return !tela->EmEdicao(); }))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO where ID = %1"_s.arg(versao)), 1);
    EXPECT_EQ(Etapas(versao), u"0,1"_s);
    EXPECT_EQ(StatusTarefa(u"ETIQUETA DE GONDOLA SEM PRECO"_s), 7) << "awaiting test, now in test";
    EXPECT_EQ(
        Inteiro(u"select R.FK_VERSAO from REQUISICAO R join TAREFA_REQUISICAO TR on TR.FK_REQUISICAO = R.ID "
                "join TAREFA T on T.ID = TR.FK_TAREFA where T.ASSUNTO = 'CONTROLE DE VALIDADE DO LOTE'"_s),
        nova)
        << "the request in development went to the new version";
    EXPECT_EQ(
        Inteiro(u"select count(*) from VERSAO_PROGRAMA where FK_VERSAO = %1 and STATUS = 1"_s.arg(nova)), 1);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Status) == 2; }));

    // Available: the generic requests' tasks awaiting it are released, the group's one waits.
    const int sangria = StatusTarefa(u"SANGRIA SEM COMPROVANTE"_s);
    const bool sangriaGenerica = Inteiro(u"select R.TIPO from REQUISICAO R join TAREFA_REQUISICAO TR on "
                                         "TR.FK_REQUISICAO = R.ID join TAREFA T on T.ID = TR.FK_TAREFA "
                                         "where T.ASSUNTO = 'SANGRIA SEM COMPROVANTE'"_s)
        == 0;
    EXPECT_EQ(sangria, 8);
    Clicar(Botao(*tela, "Btn_Editar"));
    Escolher(tela->DBCmbBox_Status, u"Disponível"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Etapas(versao), u"0,1,2"_s);
    EXPECT_EQ(StatusTarefa(u"SANGRIA SEM COMPROVANTE"_s), sangriaGenerica ? 9 : 8);
    EXPECT_EQ(StatusTarefa(u"RELATORIO DE VENDAS DA REDE"_s), 8) << "released per company group";

    // A step back is refused, saying why.
    Mensagens.clear();
    Clicar(Botao(*tela, "Btn_Editar"));
    Escolher(tela->DBCmbBox_Status, u"Em Teste"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    EXPECT_TRUE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"não pode voltar"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Etapas(versao), u"0,1,2"_s);
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO where ID = %1"_s.arg(versao)), 2);

    // A record link is refused while the version is edited, and opens it on its row after.
    TTipoLookup tipo = TTipoLookup::TpLk_Generico;
    QString tabela = u"VERSAO"_s;
    QString link;
    int chave = 0;
    T_DynamicLinkEspecifico::NorviaDinamicLink(tipo, tabela, chave, link);
    ASSERT_EQ(link, u"TfCad_Versao"_s);
    const auto abrir = [&](int pVersao) {
        AbrirTelaRegistrada(
            link, true, [pVersao](IRegisterForm &pForm) { pForm.getRegistro(pVersao, Variant()); });
    };
    QString recusa;
    try {
        abrir(nova);
    } catch (const Exception &E) {
        recusa = E.Message();
    }
    EXPECT_TRUE(recusa.startsWith(u"Não é possível abrir este registro,"_s)) << recusa.toStdString();
    ResponderSim();
    Clicar(Botao(*tela, "Btn_Cancelar"));
    SemResposta();
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    abrir(nova);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return tela->DBEd_Descricao->text() == u"3.05.13"_s; }));
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Status) == 1; }));
}

TEST_F(VersoesDemonstracao, TheTesterLooksSystemsUpButMayNotWriteThem)
{
    const int sistemas = Inteiro(u"select count(*) from SISTEMA"_s);
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_Sistema *tela = Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Sistema"_s }, fCad_Sistema);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "BtBtn_Pesquisar"));
    auto *lista = tela->findChild<TPNGrid *>(u"Grd_Grade"_s);
    EXPECT_TRUE(TestSupport::AguardarTela([lista, sistemas] { return Linhas(lista) == sistemas; }));
    QTest::mouseClick(Botao(*tela, "Btn_Novo"), Qt::LeftButton);
    EXPECT_FALSE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select count(*) from SISTEMA"_s), sistemas);
}

TEST_F(VersoesDemonstracao, TheProgrammerKeepsSystemsByTheirCodes)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_Sistema *tela = Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Sistema"_s }, fCad_Sistema);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    Digitar(tela->DBEd_Codigo, u"2401"_s);
    Digitar(tela->DBEd_Descricao, u"loja nova"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    EXPECT_TRUE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Já existe um sistema com o código 2401"_s))
        << Mensagens.join(u'|').toStdString();
    Digitar(tela->DBEd_Codigo, u"3301"_s);
    Escolher(tela->DBCmbBox_Tipo, u"Módulo"_s);
    QTest::mouseClick(
        tela->DBChk_Utilitario, Qt::LeftButton, {}, QPoint(4, tela->DBChk_Utilitario->height() / 2));
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select DESCRICAO || '|' || TIPO || '|' || UTILITARIO from SISTEMA where ID = 3301"_s),
        u"LOJA NOVA|3|S"_s);

    // Requests name system 1: the delete is refused by what holds it.
    Mensagens.clear();
    Clicar(Botao(*tela, "BtBtn_LimparPesquisa"));
    Pesquisar(*tela, u"1"_s);
    ResponderSim();
    Clicar(Botao(*tela, "Btn_Excluir"));
    SemResposta();
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Não foi possível excluir o sistema, pois"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select count(*) from SISTEMA where ID = 1"_s), 1);

    // A record link opens the screen on its system, and is refused while one is edited.
    const auto abrir = [&](int pSistema) {
        AbrirTelaRegistrada(u"TfCad_Sistema"_s, true,
            [pSistema](IRegisterForm &pForm) { pForm.getRegistro(pSistema, Variant()); });
    };
    abrir(2401);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return tela->DBEd_Codigo->text() == u"2401"_s; }));
    Clicar(Botao(*tela, "Btn_Novo"));
    QString recusa;
    try {
        abrir(3201);
    } catch (const Exception &E) {
        recusa = E.Message();
    }
    EXPECT_TRUE(recusa.startsWith(u"Não é possível abrir este registro,"_s)) << recusa.toStdString();
}

TEST_F(VersoesDemonstracao, TheProgrammerWritesAScriptAndTheAnalystDecidesTheScripts)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_VersaoScriptPendente *meus
        = Abrir({ u"Desenvolvimento"_s, u"Script"_s, u"Meus Scripts"_s }, fCad_VersaoScriptPendente);
    ASSERT_TRUE(meus);
    const int versao = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s);
    Clicar(Botao(*meus, "Btn_Novo"));
    Digitar(meus->DBBtnEd_Versao, QString::number(versao));
    Digitar(meus->DBEd_Descricao, u"INDICE ';--"_s);
    meus->DBMemo_Script->setFocus();
    QTest::keyClicks(meus->DBMemo_Script, u"/*<executar_antes>*/ delete from SISTEMA;"_s);
    Clicar(Botao(*meus, "Btn_Gravar"));
    ASSERT_FALSE(meus->EmEdicao()) << Mensagens.join(u'|').toStdString();
    const int id = Inteiro(u"select max(ID) from VERSAO_SCRIPT"_s);
    EXPECT_EQ(
        Texto(
            u"select DESCRICAO || '|' || SCRIPT || '|' || STATUS from VERSAO_SCRIPT where ID = %1"_s.arg(id)),
        u"INDICE ';--|/*<executar_antes>*/ delete from SISTEMA;|0"_s);
    EXPECT_GT(Inteiro(u"select count(*) from SISTEMA"_s), 0);

    // The approved one of the demonstration is only read.
    Mensagens.clear();
    Clicar(Botao(*meus, "BtBtn_LimparPesquisa"));
    Pesquisar(*meus, QString::number(Inteiro(u"select ID from VERSAO_SCRIPT where STATUS = 1"_s)));
    Clicar(Botao(*meus, "Btn_Editar"));
    EXPECT_FALSE(meus->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Um script aprovado não pode mais ser alterado!"_s))
        << Mensagens.join(u'|').toStdString();

    // The programmer may look at the analysis, not decide it.
    Mensagens.clear();
    TfCad_ScriptsAnalise *olhando
        = Abrir({ u"Desenvolvimento"_s, u"Script"_s, u"Análise de Scripts"_s }, fCad_ScriptsAnalise);
    ASSERT_TRUE(olhando);
    Digitar(olhando->Ed_Codigo, QString::number(id));
    Clicar(olhando->BtBtn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([olhando] { return Linhas(olhando->Grd_Scripts) == 1; }));
    Clicar(olhando->Btn_Aprovar);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO_SCRIPT where ID = %1"_s.arg(id)), 0);
    Encerrar();
    FecharTela(fCad_ScriptsAnalise);

    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_ScriptsAnalise *analise
        = Abrir({ u"Desenvolvimento"_s, u"Script"_s, u"Análise de Scripts"_s }, fCad_ScriptsAnalise);
    ASSERT_TRUE(analise);
    Digitar(analise->Ed_Codigo, QString::number(id));
    Clicar(analise->BtBtn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([analise] { return Linhas(analise->Grd_Scripts) == 1; }));
    EXPECT_EQ(analise->Memo_Script->toPlainText(), u"/*<executar_antes>*/ delete from SISTEMA;"_s);
    Mensagens.clear();
    Clicar(analise->Btn_Reprovar);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Informe o motivo da reprovação do script!"_s))
        << Mensagens.join(u'|').toStdString();
    Digitar(analise->Ed_Motivo, u"Scripts nao apagam sistemas."_s);
    Clicar(analise->Btn_Reprovar);
    EXPECT_EQ(Texto(u"select STATUS || '|' || MOTIVO from VERSAO_SCRIPT where ID = %1"_s.arg(id)),
        u"2|Scripts nao apagam sistemas."_s);

    const int pendente = Inteiro(u"select min(ID) from VERSAO_SCRIPT where STATUS = 0"_s);
    Clicar(analise->BtBtn_LimparPesquisa);
    Digitar(analise->Ed_Codigo, QString::number(pendente));
    Clicar(analise->BtBtn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([analise] { return Linhas(analise->Grd_Scripts) == 1; }));
    Clicar(analise->Btn_Aprovar);
    EXPECT_EQ(Inteiro(u"select STATUS from VERSAO_SCRIPT where ID = %1"_s.arg(pendente)), 1);
    EXPECT_TRUE(TestSupport::AguardarTela([analise] { return Linhas(analise->Grd_Scripts) == 0; }))
        << "decided scripts leave the pending list";
}

TEST_F(VersoesDemonstracao, TheTesterReleasesAVersionToAGroup)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_LiberacaoVersao *tela
        = Abrir({ u"Teste"_s, u"Liberar Versão (Especifico)"_s }, fCad_LiberacaoVersao);
    ASSERT_TRUE(tela);
    const int versao = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s);
    const int grupo = Inteiro(u"select ID from CADASTRO_GRUPO where DESCRICAO = 'GRUPO VALE DO SOL'"_s);
    const QString outras = Texto(u"select list(ID || ':' || STATUS) from TAREFA where ASSUNTO <> "
                                 "'RELATORIO DE VENDAS DA REDE'"_s);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Digitar(tela->DBBtnEd_Versao, QString::number(versao));
    Digitar(tela->DBBtnEd_Grupo, QString::number(grupo));
    Digitar(tela->BtnEd_Sistema, u"1"_s);
    Clicar(tela->Btn_Sistema_Adicionar);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Sistemas) == 1; }))
        << Mensagens.join(u'|').toStdString();
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();

    EXPECT_EQ(
        Texto(
            u"select L.FK_VERSAO || '|' || L.FK_CADASTRO_GRUPO || '|' || U.NOME || '|' || LS.FK_SISTEMA "
            "from VERSAO_LIBERACAO L join SYS_USUARIO U on U.ID = L.FK_USUARIO "
            "join VERSAO_LIBERACAO_SISTEMA LS on LS.FK_VERSAO_LIBERACAO = L.ID where L.FK_VERSAO = %1"_s.arg(
                versao)),
        u"%1|%2|TESTADOR|1"_s.arg(versao).arg(grupo));
    EXPECT_EQ(StatusTarefa(u"RELATORIO DE VENDAS DA REDE"_s), 9);
    EXPECT_EQ(
        Texto(
            u"select list(ID || ':' || STATUS) from TAREFA where ASSUNTO <> 'RELATORIO DE VENDAS DA REDE'"_s),
        outras)
        << "no other task moves";

    // The home panel's latest-versions card lists the group's release first.
    TOtr_AtualizacaoItemUltimasVersoes ultimas;
    EXPECT_EQ(Texto(ultimas.RetornaSQL()), u"GRUPO VALE DO SOL"_s);
}

TEST_F(VersoesDemonstracao, TheProgrammerKeepsAProductListWithItsFile)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_VersaoListaProduto *tela
        = Abrir({ u"Cadastro"_s, u"Clientes - Lista de Produtos"_s }, fCad_VersaoListaProduto);
    ASSERT_TRUE(tela);
    QTemporaryDir pasta;
    const auto arquivo = [&](const QString &pNome, qint64 pTamanho) {
        QFile saida(pasta.filePath(pNome));
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.resize(pTamanho);
        return saida.fileName();
    };
    const int cliente = Inteiro(u"select min(ID) from CADASTRO where CHK_CLIENTE = 'S'"_s);
    const int versao = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s);
    Clicar(Botao(*tela, "Btn_Novo"));
    Digitar(tela->DBBtnEd_Cliente, QString::number(cliente));
    Digitar(tela->DBBtnEd_Versao, QString::number(versao));
    tela->DBMemo_Descricao->setFocus();
    QTest::keyClicks(tela->DBMemo_Descricao, u"Lista da versao 3.05.12"_s);
    Digitar(tela->BtnEd_Arquivo, arquivo(u"grande.pdf"_s, 10485761));
    Clicar(Botao(*tela, "Btn_Gravar"));
    EXPECT_TRUE(tela->EmEdicao()) << "a file over 10 MB is refused";
    EXPECT_FALSE(Mensagens.isEmpty());
    Digitar(tela->BtnEd_Arquivo, arquivo(u"lista.pdf"_s, 10485760));
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Texto(
            u"select FK_CADASTRO || '|' || FK_VERSAO || '|' || octet_length(ARQUIVO) || '|' || ARQUIVO_NOME "
            "from VERSAO_LISTA_PRODUTO where ID = (select max(ID) from VERSAO_LISTA_PRODUTO)"_s),
        u"%1|%2|10485760|lista.pdf"_s.arg(cliente).arg(versao));
}

TEST_F(VersoesDemonstracao, EveryVersionScreenOpensFromTheMenuOfEachLayout)
{
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"PROGRAMADOR"_s, layout), 0);
        EXPECT_TRUE(Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Sistema"_s }, fCad_Sistema));
        EXPECT_TRUE(Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Versão"_s }, fCad_Versao));
        EXPECT_TRUE(Abrir({ u"Cadastro"_s, u"Clientes - Lista de Produtos"_s }, fCad_VersaoListaProduto));
        EXPECT_TRUE(Abrir({ u"Cadastro"_s, u"Consulta - Scripts"_s }, fCns_Script));
        EXPECT_TRUE(
            Abrir({ u"Desenvolvimento"_s, u"Script"_s, u"Meus Scripts"_s }, fCad_VersaoScriptPendente));
        EXPECT_TRUE(Abrir({ u"Desenvolvimento"_s, u"Script"_s, u"Scripts para Clientes"_s },
            fCad_VersaoScriptIndependente));
        EXPECT_TRUE(Abrir({ u"Teste"_s, u"Liberar Versão (Especifico)"_s }, fCad_LiberacaoVersao));
        if (fCns_Script) {
            Clicar(fCns_Script->BtBtn_Pesquisar);
            EXPECT_TRUE(TestSupport::AguardarTela([] { return Linhas(fCns_Script->Grd_Scripts) >= 3; }));
        }
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        Encerrar();
        FecharTela(fCad_Sistema);
        FecharTela(fCad_Versao);
        FecharTela(fCad_VersaoListaProduto);
        FecharTela(fCns_Script);
        FecharTela(fCad_VersaoScriptPendente);
        FecharTela(fCad_VersaoScriptIndependente);
        FecharTela(fCad_LiberacaoVersao);
    }
}

TEST_F(VersoesDemonstracao, TheProgrammerWritesAScriptForCustomers)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_VersaoScriptIndependente *tela = Abrir(
        { u"Desenvolvimento"_s, u"Script"_s, u"Scripts para Clientes"_s }, fCad_VersaoScriptIndependente);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    Digitar(tela->DBEd_Descricao, u"AJUSTE ';--"_s);
    tela->DBMemo_Script->setFocus();
    QTest::keyClicks(tela->DBMemo_Script, u"/*<executar_antes>"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select DESCRICAO || '|' || SCRIPT || '|' || U.NOME from VERSAO_SCRIPT_INDEPENDENTE S "
                    "join SYS_USUARIO U on U.ID = S.FK_USUARIO where S.ID = (select max(ID) from "
                    "VERSAO_SCRIPT_INDEPENDENTE)"_s),
        u"AJUSTE ';--|/*<executar_antes>|PROGRAMADOR"_s);
}

} // namespace
