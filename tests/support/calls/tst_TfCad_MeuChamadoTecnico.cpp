// "Meus Chamados" and "Meus Chamados - Sugestão" as members of staff use them on an embedded
// database: a new call, the conversation with its status and situation, forwarding, adding
// users, attaching, finishing, editing and deleting, and the entry points of the alerts.

#include "TelaChamadoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/dataset/TField.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/calls/TFrm_Anexo.h"
#include "support/calls/TfCad_MeuChamadoTecnico.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class MeusChamados : public TTelaChamadoTeste {
protected:
    // The screen on call pId's conversation, found in the list.
    template <class TTela = TfCad_MeuChamadoTecnico> std::unique_ptr<TTela> NaConversa(int pId)
    {
        auto tela = Abrir<TTela>();
        EXPECT_TRUE(Pesquisar(*tela, Chamados()));
        EXPECT_GE(Selecionar(*tela, pId), 0);
        Aba(*tela, tela->TbSht_Interacao);
        return tela;
    }

    static void Escrever(TfCad_MeuChamadoTecnico &pTela, const QString &pTexto)
    {
        pTela.Mm_Interacao->setFocus();
        QTest::keyClicks(pTela.Mm_Interacao, pTexto);
    }
    static void Enviar(TfCad_MeuChamadoTecnico &pTela, const QString &pTexto)
    {
        Escrever(pTela, pTexto);
        QTest::keyClick(pTela.Mm_Interacao, Qt::Key_Return);
    }

    int Chamados() { return Valor(u"select count(*) from CHAMADO_TECNICO"_s).AsInteger(); }
    // The newest message of call pId, whole.
    QString Ultima(int pId)
    {
        const Variant texto
            = Valor(u"select first 1 cast(INTERACAO as varchar(1000)) from "
                    "CHAMADO_TECNICO_INTERACAO where FK_CHAMADO = %1 order by ID desc"_s.arg(pId));
        return texto.IsNull() ? QString() : texto.AsString();
    }

    int Sugestao(int pUsuario, int pDepartamento)
    {
        const int id = Gravado(pUsuario, pDepartamento);
        Executar(u"update CHAMADO_TECNICO set TIPO = 1 where ID = %1"_s.arg(id));
        return id;
    }

    QString Arquivo(const QString &pNome, qint64 pTamanho)
    {
        QFile saida(FPasta.filePath(pNome));
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(QByteArray(pTamanho, 'a'));
        return saida.fileName();
    }

    QTemporaryDir FPasta;
};

TEST_F(MeusChamados, SupportAnswersACallAnotherUserRaisedAndTheAuthorsReplyWaitsForTheDepartment)
{
    Entrar(kCarla, TCargoTipo::CarTp_Teste);
    {
        auto autora = Abrir<TfCad_MeuChamadoTecnico>();
        Clicar(autora->Btn_Novo);
        EXPECT_EQ(autora->PgCtrl_Cadastro->currentWidget(), autora->TbSht_Principal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !autora->DBMm_Solicitacao->toPlainText().isEmpty(); }));
        EXPECT_EQ(autora->DBMm_Solicitacao->toPlainText().split(u'\n'),
            TfCad_MeuChamadoTecnico::ModeloSolicitacao());
        for (const auto &[edit, texto] :
            { std::pair<QLineEdit *, QString> { autora->DBBtnEd_Cliente, u"500"_s },
                { autora->DBBtnEd_Sistema, u"10"_s }, { autora->DBBtnEd_Versao, u"20"_s },
                { autora->DBEd_Descricao, u"boleto errado"_s } }) {
            Digitar(edit, texto);
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::keyClick(autora.get(), Qt::Key_F10);
        ASSERT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(autora->Cadastro()->EmEdicao());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(autora->DBGrd_Consulta) == 1; }))
            << "saving searches again";
    }
    const int id = Valor(u"select max(ID) from CHAMADO_TECNICO"_s).AsInteger();
    EXPECT_EQ(Estado(id), u"0:1:8"_s);
    EXPECT_EQ(
        Valor(u"select TIPO || ':' || DESCRICAO from CHAMADO_TECNICO"_s).AsString(), u"0:BOLETO ERRADO"_s);
    EXPECT_EQ(Responsaveis(id).value(0), u"8:5"_s) << "the author first, in her own job type";

    Entrar(kAna, TCargoTipo::CarTp_Suporte3);
    {
        auto suporte = NaConversa(id);
        Enviar(*suporte, u"Pode mandar o XML?"_s);
        EXPECT_TRUE(suporte->Mm_Interacao->toPlainText().isEmpty());
    }
    EXPECT_EQ(Estado(id), u"2:0:8"_s)
        << "a non-author's first message: in analysis, waiting for the requester";
    EXPECT_TRUE(Responsaveis(id).contains(u"6:8"_s)) << Responsaveis(id).join(u',').toStdString();
    EXPECT_EQ(Ultima(id), u"Pode mandar o XML?"_s);

    Entrar(kCarla, TCargoTipo::CarTp_Teste);
    {
        auto autora = NaConversa(id);
        Enviar(*autora, u"Segue o XML"_s);
    }
    EXPECT_EQ(Estado(id), u"2:1:8"_s) << "the author's answer waits for the department and stays in analysis";
    EXPECT_EQ(Responsaveis(id).count(u"6:8"_s), 1);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(MeusChamados, ABlankMessageDoesNothingAndACallClosedMeanwhileRefusesTheMessage)
{
    const int id = Gravado(kCarla, 8);
    auto tela = NaConversa(id);
    Enviar(*tela, u"   "_s);
    EXPECT_TRUE(Interacoes(id).isEmpty());
    EXPECT_EQ(Estado(id), u"0:1:8"_s);

    tela->Mm_Interacao->clear();
    Escrever(*tela, u"Alguma novidade?"_s);
    Executar(u"update CHAMADO_TECNICO set STATUS = 1 where ID = %1"_s.arg(id));
    QTest::keyClick(tela->Mm_Interacao, Qt::Key_Return);
    EXPECT_TRUE(Mostrou(u"Esse chamado técnico já foi finalizado!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Interacoes(id).isEmpty());
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, ShiftEnterStartsANewLineAndOnlyEnterSends)
{
    const int id = Gravado(kAna, 8);
    auto tela = NaConversa(id);
    Escrever(*tela, u"linha 1"_s);
    QTest::keyClick(tela->Mm_Interacao, Qt::Key_Return, Qt::ShiftModifier);
    Escrever(*tela, u"linha 2"_s);
    EXPECT_TRUE(Interacoes(id).isEmpty());
    QTest::keyClick(tela->Mm_Interacao, Qt::Key_Return);
    EXPECT_EQ(Ultima(id), u"linha 1\nlinha 2"_s);
    EXPECT_EQ(Estado(id), u"0:1:8"_s) << "the author's message leaves the call open";
}

TEST_F(MeusChamados, ALongWordIsSentInPiecesOf119AndALongLineWithABlankUnchanged)
{
    const int id = Gravado(kAna, 8);
    auto tela = NaConversa(id);
    Enviar(*tela, QString(250, u'a'));
    EXPECT_EQ(
        Ultima(id), QString(QString(119, u'a') + u'\r' + QString(119, u'a') + u'\r' + QString(12, u'a')));
    const QString comEspaco = QString(124, u'b') + u' ' + QString(125, u'b');
    Enviar(*tela, comEspaco);
    EXPECT_EQ(Ultima(id), comEspaco);

    const struct {
        QString Texto;
        QString Enviado;
    } casos[] = {
        { QString(119, u'c'), QString(119, u'c') },
        { QString(120, u'c'), QString(119, u'c') + u'\r' + u'c' },
        { u"x\n"_s + QString(240, u'd'),
            u"x\n"_s + QString(119, u'd') + u'\r' + QString(119, u'd') + u'\r' + QString(2, u'd') },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TfCad_MeuChamadoTecnico::QuebrarPalavras(caso.Texto), QString(caso.Enviado))
            << caso.Texto.size();
}

TEST_F(MeusChamados, ALevelThreeBugGoesToTestsWithoutAskingAndFromTestsTheDepartmentIsChosen)
{
    const int id = Gravado(kCarla, 8);
    {
        auto tela = NaConversa(id);
        Menu(tela->Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
        EXPECT_EQ(FModais.Inesperados, 0) << "no department choice";
        EXPECT_TRUE(Mostrou(u"BUG repassado para o departamento de TESTE!"_s));
        EXPECT_EQ(Estado(id), u"0:1:5"_s);
        EXPECT_EQ(Ultima(id), u"Repassado para Departamento: Setor de Testes"_s);
        Dialogos.clear();
        Menu(tela->Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
        EXPECT_TRUE(Mostrou(u"Apenas o departamento responsável pode repassar o chamado!"_s));
        EXPECT_EQ(Estado(id), u"0:1:5"_s);
    }
    Entrar(kCarla, TCargoTipo::CarTp_Teste);
    auto testes = NaConversa(id);
    QStringList opcoes;
    EscolherOpcao(9, &opcoes);
    Menu(testes->Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
    EXPECT_EQ(opcoes, Numeradas(TChamadoTecnicoTextos::Cargos()));
    EXPECT_EQ(Estado(id), u"0:1:9"_s);
    EXPECT_EQ(Ultima(id), u"Repassado para Departamento: Requisitos"_s);
    EXPECT_EQ(Responsaveis(id), QStringList()) << "forwarding touches no responsible";
}

TEST_F(MeusChamados, ASuggestionAlwaysAsksForTheDepartmentAndACancelledChoiceChangesNothing)
{
    const int id = Sugestao(kCarla, 8);
    auto tela = NaConversa<TfCad_MeuChamadoTecnicoSugestao>(id);
    EscolherOpcao(-1);
    Menu(tela->Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_FALSE(Mostrou(u"BUG repassado"_s));
    EXPECT_EQ(Estado(id), u"0:1:8"_s);
    EXPECT_TRUE(Interacoes(id).isEmpty());
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, AUserIsAddedOnceAndOneWithoutJobTypeIsRefused)
{
    const int id = Gravado(kAna, 8);
    auto tela = NaConversa(id);
    Consultar(u"CARLA"_s);
    Menu(tela->Btn_MaisOpcoes, u"Adicionar Usuário"_s);
    ASSERT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Responsaveis(id), QStringList { u"8:5"_s });
    EXPECT_EQ(Ultima(id), u"Usuário Adicionado: CARLA"_s);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();

    Consultar(u"CARLA"_s);
    Menu(tela->Btn_MaisOpcoes, u"Adicionar Usuário"_s);
    EXPECT_TRUE(Mostrou(u"O Usuário selecionado já está presente no chamado!"_s));
    Dialogos.clear();
    Consultar(u"GUSTAVO"_s);
    Menu(tela->Btn_MaisOpcoes, u"Adicionar Usuário"_s);
    EXPECT_TRUE(Mostrou(u"O Usuário não possui um cargo definido!"_s));
    EXPECT_EQ(Responsaveis(id), QStringList { u"8:5"_s });
    EXPECT_EQ(Interacoes(id).size(), 1);
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, FinishingAsksTheConclusionAndATaskForTaskInDevelopment)
{
    const int id = Gravado(kCarla, 8);
    Executar(u"insert into TAREFA (ID, ASSUNTO) values (77, 'CORRIGIR VENCIMENTO')"_s);
    auto tela = NaConversa(id);
    Escrever(*tela, u"rascunho"_s);

    QStringList opcoes;
    EscolherOpcao(-1, &opcoes);
    Clicar(tela->Btn_Finalizar);
    EXPECT_EQ(opcoes, Numeradas(TChamadoTecnicoTextos::Conclusoes().mid(0, 6)));
    EXPECT_TRUE(Mostrou(u"Operação cancelada!"_s));
    EXPECT_TRUE(tela->Mm_Interacao->toPlainText().isEmpty()) << "a cancelled conclusion empties the memo";

    Dialogos.clear();
    EscolherOpcao(5);
    Consultar(QString());
    Clicar(tela->Btn_Finalizar);
    EXPECT_TRUE(Mostrou(u"Operação cancelada!"_s)) << "conclusion 5 needs a task";
    EXPECT_EQ(Estado(id), u"0:1:8"_s);

    Dialogos.clear();
    EscolherOpcao(5);
    Consultar(u"CORRIGIR VENCIMENTO"_s);
    Clicar(tela->Btn_Finalizar);
    ASSERT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Estado(id), u"1:1:8"_s) << "the situation keeps its value";
    EXPECT_EQ(
        Valor(u"select TIPO_CONCLUSAO || ':' || FK_TAREFA || ':' || iif(DATA_FINALIZACAO is null, 'N', 'S') "
              "from CHAMADO_TECNICO where ID = %1"_s.arg(id))
            .AsString(),
        u"5:77:S"_s);
    EXPECT_EQ(Ultima(id), u"Chamado finalizado por: ANA"_s);
    EXPECT_TRUE(Mostrou(u"Chamado finalizado!"_s));
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Consulta);
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, FinishingReadsTheStoredStatusAndRefusesACallClosedMeanwhile)
{
    const int id = Gravado(kCarla, 8);
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*tela, 1));
    Selecionar(*tela, id);
    Executar(u"update CHAMADO_TECNICO set STATUS = 1 where ID = %1"_s.arg(id));
    Clicar(tela->Btn_Finalizar);
    EXPECT_TRUE(Mostrou(u"Não é possível finalizar um chamado já fechado!"_s));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(FModais.Inesperados, 0) << "no conclusion is asked";
}

TEST_F(MeusChamados, ASuggestionOffersEveryConclusionAndACancelKeepsTheMemo)
{
    const int id = Sugestao(kCarla, 9);
    auto tela = NaConversa<TfCad_MeuChamadoTecnicoSugestao>(id);
    Escrever(*tela, u"rascunho"_s);
    QStringList opcoes;
    EscolherOpcao(-1, &opcoes);
    Clicar(tela->Btn_Finalizar);
    EXPECT_EQ(opcoes, Numeradas(TChamadoTecnicoTextos::Conclusoes()));
    EXPECT_TRUE(Mostrou(u"Operação cancelada!"_s));
    EXPECT_EQ(tela->Mm_Interacao->toPlainText(), u"rascunho"_s);
    EXPECT_FALSE(tela->PgCtrl_Cadastro->isTabVisible(tela->PgCtrl_Cadastro->indexOf(tela->TbSht_Tarefa)));
    EXPECT_FALSE(tela->BtnEd_UsuarioAd);
}

TEST_F(MeusChamados, EditAndDeleteReadTheStoredStateAndOnlyTheAuthorsOpenCallPasses)
{
    const int proprio = Gravado(kAna, 8);
    const int emAnalise = Gravado(kAna, 8, u"2026-03-03 08:00:00"_s, 2);
    const int alheio = Gravado(kCarla, 8, u"2026-03-04 08:00:00"_s);
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*tela, 3));
    const struct {
        int Chamado;
        TPNButton *Botao;
        QString Recusa;
    } casos[] = {
        { emAnalise, tela->Btn_Editar, u"Não é possível editar chamados finalizados ou em análise!"_s },
        { emAnalise, tela->Btn_Excluir, u"Não é possível excluir chamados finalizados ou em análise!"_s },
        { alheio, tela->Btn_Editar, u"Não é possível editar chamados de outros usuários."_s },
        { alheio, tela->Btn_Excluir, u"Não é possível excluir chamados de outros usuários."_s },
    };
    for (const auto &caso : casos) {
        Dialogos.clear();
        Selecionar(*tela, caso.Chamado);
        Clicar(caso.Botao);
        EXPECT_TRUE(Mostrou(caso.Recusa)) << caso.Recusa.toStdString() << Dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(tela->Cadastro()->EmEdicao());
    }

    Dialogos.clear();
    Selecionar(*tela, proprio);
    Executar(u"update CHAMADO_TECNICO set STATUS = 2 where ID = %1"_s.arg(proprio));
    Clicar(tela->Btn_Editar);
    EXPECT_TRUE(Mostrou(u"Não é possível editar chamados finalizados ou em análise!"_s))
        << "the list still shows it open";
    Executar(u"update CHAMADO_TECNICO set STATUS = 0 where ID = %1"_s.arg(proprio));

    Clicar(tela->Btn_Editar);
    EXPECT_TRUE(tela->Cadastro()->EmEdicao());
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Principal);
    EXPECT_TRUE(tela->Btn_Gravar->isEnabled());
    EXPECT_FALSE(tela->PgCtrl_Cadastro->isTabEnabled(tela->PgCtrl_Cadastro->indexOf(tela->TbSht_Interacao)));
    EXPECT_FALSE(tela->CloseQuery()) << "a call in edit keeps the screen open";
    FSim = true;
    Clicar(tela->Btn_Cancelar);
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());

    Responsavel(proprio, kAna, 8);
    Interacao(proprio, kAna, u"2026-03-02 09:00:00"_s, u"primeira"_s);
    Selecionar(*tela, proprio);
    Clicar(tela->Btn_Excluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o chamado?"_s));
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO where ID = %1"_s.arg(proprio)).AsInteger(), 0);
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Consulta);
}

TEST_F(MeusChamados, OfThreeFilesTheExistingSmallOneIsStoredWithItsMessageAndTheOthersReported)
{
    const int id = Gravado(kCarla, 8);
    auto tela = NaConversa(id);
    const QString ausente = FPasta.filePath(u"sumiu.txt"_s);
    const QString grande = Arquivo(u"grande.iso"_s, TCad_ChamadoTecnicoAnexo::kTamanhoMaximo + 1);
    Arquivos({ ausente, grande, Arquivo(u"log.txt"_s, 10) });
    Clicar(tela->Btn_Anexar);
    EXPECT_EQ(Valor(u"select list(DESCRICAO) from CHAMADO_TECNICO_ANEXO where FK_CHAMADO = %1"_s.arg(id))
                  .AsString(),
        u"log.txt"_s);
    EXPECT_EQ(Interacoes(id), QStringList { u"Arquivo Anexado: log.txt"_s });
    ASSERT_EQ(Dialogos.size(), 1);
    const QString relatorio = Dialogos.constFirst();
    // The notice shows the report's carriage returns as line breaks.
    EXPECT_TRUE(relatorio.startsWith(u"Arquivo não encontrado: \n"_s + ausente
        + u"\n\nO Arquivo não pode ser "
          "maior que 10mb!: \n"_s
        + grande))
        << relatorio.toStdString();
    EXPECT_EQ(Responsaveis(id), QStringList { u"6:8"_s }) << "a non-author's file makes him a responsible";
    EXPECT_EQ(Estado(id), u"0:1:8"_s) << "a file changes neither status nor situation";
    EXPECT_FALSE(tela->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, CtrlVOnTheConversationStoresAPastedPictureAndPastedTextNothing)
{
    const int id = Gravado(kAna, 8);
    auto tela = NaConversa(id);
    QGuiApplication::clipboard()->setText(u"só texto"_s);
    QTest::keyClick(tela->Mm_Interacao, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 0);

    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(imagem);
    QTest::keyClick(tela->Mm_Interacao, Qt::Key_V, Qt::ControlModifier);
    const QString nome
        = Valor(u"select DESCRICAO from CHAMADO_TECNICO_ANEXO where FK_CHAMADO = %1"_s.arg(id)).AsString();
    EXPECT_TRUE(QRegularExpression(u"^Anexo_Copia_\\d\\d\\.\\d\\d\\.\\d\\d\\.jpg$"_s).match(nome).hasMatch())
        << nome.toStdString();
    EXPECT_EQ(Ultima(id), u"Arquivo Anexado: "_s + nome);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    QGuiApplication::clipboard()->clear();
}

TEST_F(MeusChamados, LoadChamadoWhileANewCallIsTypedLeavesItInEditWithTheNotice)
{
    // Her own call: without a job type the list shows her her own calls.
    const int id = Gravado(kAna, 8);
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    Clicar(tela->Btn_Novo);
    Digitar(tela->DBEd_Descricao, u"em digitacao"_s);
    tela->LoadChamado(id);
    EXPECT_TRUE(Mostrou(TfCad_MeuChamadoTecnico::kAvisoEmEdicao));
    EXPECT_TRUE(tela->Cadastro()->EmEdicao());
    EXPECT_EQ(tela->DBEd_Descricao->text(), u"EM DIGITACAO"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(tela->DBGrd_Consulta) == 1; }))
        << "the list holds the requested call";
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Principal);

    Clicar(tela->Btn_Cancelar);
    ASSERT_FALSE(tela->Cadastro()->EmEdicao());
    Dialogos.clear();
    tela->LoadChamado(id);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Interacao);
    EXPECT_EQ(tela->Cadastro()->Campo(u"ID"_s)->AsInteger(), id);
}

TEST_F(MeusChamados, GetTarefaShowsTheSuggestionOnItsDataAndKeepsACallInEditAsLoadChamadoDoes)
{
    const int id = Sugestao(kCarla, 9);
    auto tela = Abrir<TfCad_MeuChamadoTecnicoSugestao>();
    tela->GetTarefa(id);
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TbSht_Principal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela->DBLbl_ID->text() == QString::number(id); }));
    Clicar(tela->Btn_Novo);
    EXPECT_TRUE(tela->Cadastro()->Campo(u"SOLICITACAO"_s)->IsNull()) << "no request template";
    Digitar(tela->DBEd_Descricao, u"outra"_s);
    tela->GetTarefa(id);
    EXPECT_TRUE(Mostrou(TfCad_MeuChamadoTecnico::kAvisoEmEdicao));
    EXPECT_TRUE(tela->Cadastro()->EmEdicao());
    EXPECT_EQ(tela->Cadastro()->Campo(u"DESCRICAO"_s)->AsString(), u"OUTRA"_s);
}

TEST_F(MeusChamados, AMessageOnACallAnotherScreenEditsFailsAndLeavesTheScreenFreeToClose)
{
    const int id = Gravado(kAna, 8);
    auto editando = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*editando, 1));
    Selecionar(*editando, id);
    Clicar(editando->Btn_Editar);
    ASSERT_TRUE(editando->Cadastro()->EmEdicao());

    auto outra = NaConversa(id);
    Enviar(*outra, u"mensagem"_s);
    EXPECT_TRUE(Mostrou(u"Registro em edição em outra tela"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Interacoes(id).isEmpty());
    EXPECT_FALSE(outra->Cadastro()->EmEdicao());
    EXPECT_TRUE(outra->Btn_Novo->isEnabled());
    EXPECT_TRUE(outra->CloseQuery());
}

TEST_F(MeusChamados, AttachingToASuggestionAnotherScreenEditsFailsBeforeAnyFileIsStored)
{
    const int id = Sugestao(kAna, 9);
    auto editando = Abrir<TfCad_MeuChamadoTecnicoSugestao>();
    ASSERT_TRUE(Pesquisar(*editando, 1));
    Selecionar(*editando, id);
    Clicar(editando->Btn_Editar);
    ASSERT_TRUE(editando->Cadastro()->EmEdicao());

    auto outra = NaConversa<TfCad_MeuChamadoTecnicoSugestao>(id);
    Arquivos({ Arquivo(u"log.txt"_s, 10) });
    Clicar(outra->Btn_Anexar);
    EXPECT_TRUE(Mostrou(u"Registro em edição em outra tela"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 0);
    EXPECT_FALSE(outra->Cadastro()->EmEdicao());

    FSim = true;
    Clicar(editando->Btn_Cancelar);
    Clicar(outra->Btn_Anexar);
    EXPECT_EQ(Valor(u"select list(DESCRICAO) from CHAMADO_TECNICO_ANEXO"_s).AsString(), u"log.txt"_s);
    EXPECT_FALSE(outra->Cadastro()->EmEdicao());
}

TEST_F(MeusChamados, ASearchWithoutJobTypeIsRefusedAndCtrlEnterClearsTheFilters)
{
    Gravado(kAna, 8);
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*tela, 1));
    Digitar(tela->Ed_Codigo, u"99"_s);
    QTest::keyClick(tela->Ed_Codigo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(tela->Ed_Codigo->text().isEmpty());
    EXPECT_EQ(Linhas(tela->DBGrd_Consulta), 0) << "it closes the list without searching";

    ASSERT_TRUE(Pesquisar(*tela, 1));
    GSysCfgNorvia().Usuario().Cargo = static_cast<TCargoTipo>(kNenhum);
    Clicar(tela->Btn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"Cargo do funcionário não definido!"_s));
    EXPECT_EQ(Linhas(tela->DBGrd_Consulta), 1) << "the list stays as it was";
}

TEST_F(MeusChamados, TheTaskPageShowsTheLinkedTaskNumberAndThatTheTaskScreenIsNotAvailable)
{
    const int id = Gravado(kAna, 8);
    Executar(u"insert into TAREFA (ID, ASSUNTO) values (77, 'CORRIGIR VENCIMENTO')"_s);
    Executar(u"update CHAMADO_TECNICO set FK_TAREFA = 77 where ID = %1"_s.arg(id));
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*tela, 1));
    Selecionar(*tela, id);
    Aba(*tela, tela->TbSht_Tarefa);
    EXPECT_EQ(tela->TarefaMostrada(), 77);
    auto *numero = tela->TbSht_Tarefa->findChild<TPNLabel *>(u"Lbl_TarefaID"_s);
    auto *aviso = tela->TbSht_Tarefa->findChild<TPNLabel *>(u"Lbl_TarefaAviso"_s);
    ASSERT_TRUE(numero && aviso);
    EXPECT_EQ(numero->text(), u"ID: 77"_s);
    EXPECT_TRUE(aviso->text().contains(u"TfCad_Tarefa"_s));
}

} // namespace

namespace {

class DireitosMeusChamados : public MeusChamados {
protected:
    void SetUp() override
    {
        MeusChamados::SetUp();
        TPermissaoPadrao::CopiarModulos(&FModulos, &FExcecoes);
    }
    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        MeusChamados::TearDown();
    }
    // Ana may open the screen; new, edit and delete as given.
    static void Direitos(TSysPermicao pNovo, TSysPermicao pEditar, TSysPermicao pExcluir)
    {
        GSysCfg().Usuario(kAna).PermissaoLista.insert(
            u"TFCAD_MEUCHAMADOTECNICO"_s, { TSysPermicao::SysPerc_Sim, pNovo, pEditar, pExcluir });
    }

    QList<TSysModulo> FModulos { Modulo(u"TfCad_MeuChamadoTecnico"_s) };
    QStringList FExcecoes;

private:
    static TSysModulo Modulo(const QString &pNome)
    {
        TSysModulo modulo;
        modulo.MODULO = TShortAnsiString<50>(pNome);
        return modulo;
    }
};

TEST_F(DireitosMeusChamados, WithoutTheRightsNewEditAndDeleteAreRestrictedAndChangeNothing)
{
    const int id = Gravado(kAna, 8);
    Direitos(TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao);
    auto tela = Abrir<TfCad_MeuChamadoTecnico>();
    ASSERT_TRUE(Pesquisar(*tela, 1));
    Selecionar(*tela, id);
    for (TPNButton *botao : { tela->Btn_Novo, tela->Btn_Editar, tela->Btn_Excluir }) {
        Dialogos.clear();
        Clicar(botao);
        EXPECT_TRUE(Mostrou(u"ACESSO RESTRITO!"_s)) << botao->objectName().toStdString();
        EXPECT_FALSE(tela->Cadastro()->EmEdicao()) << botao->objectName().toStdString();
    }
    EXPECT_EQ(Chamados(), 1);

    Direitos(TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim);
    Dialogos.clear();
    Clicar(tela->Btn_Editar);
    EXPECT_TRUE(tela->Cadastro()->EmEdicao());
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

} // namespace
