// The records of versions, systems, releases, scripts and product lists on an embedded
// database, on top of the task fixture (customer 500, system 10, version 20, logged in as 3
// ADMIN): a version's stages with the task moves each one runs inside its save, and a failing
// move undoing the whole save; typed system codes and systems in use; a release moving only its
// group's specific tasks; the scripts' analysis as a table of moves, two analysts on one
// script, and hostile texts kept as typed; the size limit of a product list's file.

#include "../requests/RequisicaoTeste.h"

#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "development/versions/TCad_LiberacaoVersao.h"
#include "development/versions/TCad_Sistema.h"
#include "development/versions/TCad_Versao.h"
#include "development/versions/TCad_VersaoListaProduto.h"
#include "development/versions/TCad_VersaoScript.h"
#include "development/versions/TRecusasVersao.h"

#include <barrier>
#include <thread>

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;
using namespace TVersaoScriptStatus;

namespace {

class Versoes : public TRequisicaoTeste {
protected:
    // A version saved through its record as a screen does, in stage pEtapa.
    int NovaVersao(const QString &pDescricao)
    {
        auto versao = Novo<TCad_Versao>();
        versao->Incluir();
        C(*versao, "DESCRICAO").SetAsString(pDescricao);
        versao->ValidarEtapa();
        versao->Gravar();
        versao->SendToDB();
        return C(*versao, "ID").AsInteger();
    }
    // Version pID taken to stage pEtapa as the screen does; pDesenvolvimento receives its
    // unfinished work when it goes to test.
    void MudarEtapa(int pID, int pEtapa, int pDesenvolvimento = 0)
    {
        auto versao = Novo<TCad_Versao>();
        versao->LoadFromDB({ Variant(pID) });
        versao->Editar();
        C(*versao, "STATUS").SetAsInteger(pEtapa);
        versao->ValidarEtapa();
        versao->SetVersaoDesenvolvimento(pDesenvolvimento);
        versao->Gravar();
        versao->SendToDB();
    }
    QString Etapas(int pVersao)
    {
        return Valor(u"select list(STATUS, ',') from (select STATUS from VERSAO_LOG where FK_VERSAO = %1 "
                     "order by DATA_HORA, ID)"_s.arg(pVersao))
            .AsString();
    }
    int StatusVersao(int pVersao) { return Coluna("VERSAO", "STATUS", pVersao).AsInteger(); }

    // A task in pStatus whose request (kind pTipo, status 4) is of customer pCliente, system
    // pSistema and version pVersao.
    int TarefaDoCliente(int pStatus, int pTipo, int pCliente, int pSistema, int pVersao)
    {
        const auto [tarefa, requisicao] = TarefaComRequisicao(pStatus, 4, pVersao, pTipo);
        Executar(u"update REQUISICAO set FK_CADASTRO = %1, FK_SISTEMA = %2 where ID = %3"_s.arg(pCliente)
                     .arg(pSistema)
                     .arg(requisicao));
        return tarefa;
    }
};

TEST_F(Versoes, ANewVersionStartsInDevelopmentWithOneLogRowAtServerTime)
{
    const int id = NovaVersao(u"3.06.01"_s);
    EXPECT_EQ(StatusVersao(id), 0);
    EXPECT_EQ(Etapas(id), u"0"_s);
    EXPECT_EQ(Valor(u"select count(*) from VERSAO_LOG where FK_VERSAO = %1 and FK_USUARIO = 3 and "
                    "DATA_HORA between current_timestamp - 1 and current_timestamp + 1"_s.arg(id))
                  .AsInteger(),
        1);
    // A save that keeps the stage adds nothing.
    MudarEtapa(id, 0);
    EXPECT_EQ(Etapas(id), u"0"_s);

    auto nova = Novo<TCad_Versao>();
    nova->Incluir();
    C(*nova, "DESCRICAO").SetAsString(u"3.06.02"_s);
    C(*nova, "STATUS").SetAsInteger(1);
    EXPECT_EQ(Mensagem([&] { nova->Gravar(); }), u"Uma versão nova começa \"Em Desenvolvimento\"."_s);
}

TEST_F(Versoes, TheStagesGoOneStepForwardAndMoveTheWorkInTheirSave)
{
    const int versao = NovaVersao(u"3.06.01"_s);
    const int proxima = NovaVersao(u"3.06.02"_s);
    const int emDesenvolvimento = TarefaComRequisicao(TrfSts_AguardandoTeste, 0, versao).first;
    const int aguardandoTeste = TarefaComRequisicao(TrfSts_AguardandoTeste, 1, versao).first;
    const int generica = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, versao, 0).first;
    const int especifica = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, versao, 1).first;

    EXPECT_EQ(Mensagem([&] { MudarEtapa(versao, 2, proxima); }),
        u"A versão avança uma etapa por vez: de \"Em Desenvolvimento\" ela vai para \"Em Teste\"."_s);
    EXPECT_EQ(Mensagem([&] { MudarEtapa(versao, 1, 0); }),
        u"Selecione uma versão para requisições em desenvolvimento"_s);
    EXPECT_EQ(Mensagem([&] { MudarEtapa(versao, 1, versao); }),
        u"A versão para requisições em desenvolvimento deve ser outra, ainda em desenvolvimento."_s);
    EXPECT_EQ(Etapas(versao), u"0"_s) << "no refused save leaves a trace";

    MudarEtapa(versao, 1, proxima);
    EXPECT_EQ(Etapas(versao), u"0,1"_s);
    EXPECT_EQ(StatusTarefa(aguardandoTeste), TrfSts_EmTeste);
    EXPECT_EQ(StatusTarefa(emDesenvolvimento), TrfSts_AguardandoTeste)
        << "its request went to the next version";
    EXPECT_EQ(
        Valor(u"select R.FK_VERSAO from REQUISICAO R join TAREFA_REQUISICAO TR on TR.FK_REQUISICAO = R.ID "
              "where TR.FK_TAREFA = %1"_s.arg(emDesenvolvimento))
            .AsInteger(),
        proxima);

    EXPECT_EQ(Mensagem([&] { MudarEtapa(versao, 0); }),
        u"A versão está \"Em Teste\" e não pode voltar para \"Em Desenvolvimento\": "
        "as tarefas já movidas por essa etapa não voltam."_s);
    MudarEtapa(versao, 2);
    EXPECT_EQ(Etapas(versao), u"0,1,2"_s);
    EXPECT_EQ(StatusTarefa(generica), TrfSts_Disponivel);
    EXPECT_EQ(StatusTarefa(especifica), TrfSts_AguardandoVersao) << "released per company group";
    EXPECT_EQ(Mensagem([&] { MudarEtapa(versao, 1, proxima); }).left(14), u"A versão está "_s);
}

// Regression: a move that the database refuses must not leave the version in its new stage.
TEST_F(Versoes, AFailingMoveUndoesTheWholeSave)
{
    const int versao = NovaVersao(u"3.06.01"_s);
    const int proxima = NovaVersao(u"3.06.02"_s);
    const int tarefa = TarefaComRequisicao(TrfSts_AguardandoTeste, 1, versao).first;
    const int desenvolvimento = TarefaComRequisicao(TrfSts_AguardandoTeste, 0, versao).second;
    Executar(u"create exception E_TESTE_RECUSA 'recusado pelo teste'"_s);
    Executar(u"create trigger TAREFA_RECUSA_TESTE for TAREFA before update as begin "
             "if (new.STATUS = 7) then exception E_TESTE_RECUSA; end"_s);

    EXPECT_FALSE(Mensagem([&] { MudarEtapa(versao, 1, proxima); }).isEmpty());
    EXPECT_EQ(StatusVersao(versao), 0);
    EXPECT_EQ(Etapas(versao), u"0"_s);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoTeste);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", desenvolvimento).AsInteger(), versao);
}

// Two workstations hold the same version; the other one moves it on meanwhile. Whatever the
// late one writes, the stage is logged and its work moved once, and it never goes back.
TEST_F(Versoes, AVersionMovedOnAnotherWorkstationIsNotMovedAgainNorBack)
{
    const int versao = NovaVersao(u"3.06.01"_s);
    const int proxima = NovaVersao(u"3.06.02"_s);
    const int tarefa = TarefaComRequisicao(TrfSts_AguardandoTeste, 1, versao).first;
    TAbsDataBase estacaoB(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(estacaoB, FPath));
    const auto atrasada = [&] {
        auto outra = std::unique_ptr<TCad_Versao>(TBaseSistema::Create<TCad_Versao>(nullptr, &estacaoB));
        outra->LoadFromDB({ Variant(versao) });
        return outra;
    };
    const auto gravar = [&](TCad_Versao &pVersao, int pEtapa) {
        pVersao.Editar();
        C(pVersao, "STATUS").SetAsInteger(pEtapa);
        pVersao.SetVersaoDesenvolvimento(proxima);
        return Mensagem([&] {
            try {
                pVersao.Gravar();
                pVersao.SendToDB();
            } catch (...) {
                pVersao.Cancelar();
                throw;
            }
        });
    };

    auto mesma = atrasada();
    MudarEtapa(versao, 1, proxima);
    EXPECT_TRUE(gravar(*mesma, 1).isEmpty()) << "the same stage again is no change";
    mesma.reset();
    EXPECT_EQ(Etapas(versao), u"0,1"_s);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_EmTeste);

    auto antiga = atrasada();
    MudarEtapa(versao, 2);
    const QString recusa = gravar(*antiga, 1);
    EXPECT_TRUE(recusa.startsWith(u"A versão foi movida para \"Disponível\" em outra estação"_s))
        << recusa.toStdString();
    antiga.reset();
    estacaoB.Desconectar(true);
    EXPECT_EQ(Etapas(versao), u"0,1,2"_s);
    EXPECT_EQ(StatusVersao(versao), 2);
}

TEST_F(Versoes, SystemCodesAreTypedOnceAndASystemInUseStays)
{
    const auto novo = [&](int pCodigo, const QString &pNome) {
        auto sistema = Novo<TCad_Sistema>();
        sistema->Incluir();
        C(*sistema, "ID").SetAsInteger(pCodigo);
        C(*sistema, "DESCRICAO").SetAsString(pNome);
        sistema->Gravar();
        sistema->SendToDB();
    };
    novo(2401, u"LOJA VIRTUAL"_s);
    EXPECT_EQ(Valor(u"select DESCRICAO || '|' || TIPO || '|' || UTILITARIO from SISTEMA where ID = 2401"_s)
                  .AsString(),
        u"LOJA VIRTUAL|0|N"_s);
    EXPECT_EQ(Mensagem([&] { novo(2401, u"OUTRA LOJA"_s); }),
        u"Já existe um sistema com o código 2401: LOJA VIRTUAL."_s);
    EXPECT_EQ(Mensagem([&] { novo(10, u"GESTAO 2"_s); }), u"Já existe um sistema com o código 10: GESTAO."_s);
    EXPECT_EQ(Mensagem([&] { novo(0, u"SEM CODIGO"_s); }), u"Informe o código do sistema!"_s);

    // A system or a version still named is kept, and the refusal says by what: builds, which
    // other parts write, are looked at before the delete; scripts are the database's own keys.
    const auto excluir = [&](auto pRegistro, int pID) {
        pRegistro->LoadFromDB({ Variant(pID) });
        const QString recusa = Mensagem([&] {
            try {
                pRegistro->Excluir();
                pRegistro->SendToDB();
            } catch (const std::exception &E) {
                pRegistro->Cancelar();
                if (const std::optional<QString> texto = TRecusasVersao::Traduzir(E))
                    throw TExceptionValidacao(*texto);
                throw;
            }
        });
        return recusa;
    };
    Executar(u"insert into VERSAO_PROGRAMA (ID, DESCRICAO, FK_VERSAO, FK_SISTEMA, STATUS) "
             "values (1, 'BUILD 1', 20, 2401, 0)"_s);
    EXPECT_EQ(excluir(Novo<TCad_Sistema>(), 2401),
        u"Não foi possível excluir o sistema, pois ele tem programas (builds) de versão."_s);
    EXPECT_EQ(excluir(Novo<TCad_Versao>(), 20),
        u"Não foi possível excluir a versão, pois ela tem programas (builds)."_s);
    Executar(u"delete from VERSAO_PROGRAMA"_s);
    Executar(
        u"insert into VERSAO_SCRIPT (ID, FK_VERSAO, FK_SISTEMA, DESCRICAO, STATUS) values (1, 20, 2401, 'S', 0)"_s);
    EXPECT_EQ(excluir(Novo<TCad_Sistema>(), 2401),
        u"Não foi possível excluir o sistema, pois ele tem scripts de versão."_s);
    EXPECT_EQ(
        excluir(Novo<TCad_Versao>(), 20), u"Não foi possível excluir a versão, pois ela tem scripts."_s);
    EXPECT_EQ(Valor(u"select count(*) from SISTEMA where ID = 2401"_s).AsInteger(), 1);
    EXPECT_EQ(Valor(u"select count(*) from VERSAO where ID = 20"_s).AsInteger(), 1);

    // Free of both, the version goes with its stages.
    Executar(u"delete from VERSAO_SCRIPT"_s);
    const int livre = NovaVersao(u"LIVRE"_s);
    EXPECT_TRUE(excluir(Novo<TCad_Versao>(), livre).isEmpty());
    EXPECT_EQ(Valor(u"select count(*) from VERSAO_LOG where FK_VERSAO = %1"_s.arg(livre)).AsInteger(), 0);
}

TEST_F(Versoes, AReleaseMovesOnlyItsGroupsSpecificTasksOfItsSystems)
{
    Executar(u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO A')"_s);
    Executar(u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (2, 'GRUPO B')"_s);
    Executar(u"update CADASTRO set FK_CADASTRO_GRUPO = 1 where ID in (500, 503)"_s);
    Executar(u"update CADASTRO set FK_CADASTRO_GRUPO = 2 where ID = 504"_s);
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (11, 'PDV')"_s);
    const int outraVersao = Versao(0);
    const int doGrupo = TarefaDoCliente(TrfSts_AguardandoVersao, 1, 500, 10, 20);
    const int outroCliente = TarefaDoCliente(TrfSts_AguardandoVersao, 1, 503, 10, 20);
    const int outroGrupo = TarefaDoCliente(TrfSts_AguardandoVersao, 1, 504, 10, 20);
    const int outroSistema = TarefaDoCliente(TrfSts_AguardandoVersao, 1, 500, 11, 20);
    const int outroStatus = TarefaDoCliente(TrfSts_EmTeste, 1, 500, 10, 20);
    const int generica = TarefaDoCliente(TrfSts_AguardandoVersao, 0, 500, 10, 20);
    const int daOutraVersao = TarefaDoCliente(TrfSts_AguardandoVersao, 1, 500, 10, outraVersao);

    auto liberacao = Novo<TCad_LiberacaoVersao>();
    liberacao->Incluir();
    C(*liberacao, "FK_VERSAO").SetAsInteger(20);
    C(*liberacao, "FK_CADASTRO_GRUPO").SetAsInteger(1);
    EXPECT_EQ(Mensagem([&] { liberacao->Gravar(); }), u"Informe ao menos um sistema liberado!"_s);
    TCad_LiberacaoVersaoSistema &sistemas = *liberacao->Sistemas();
    for (int sistema : { 10, 10 }) {
        sistemas.Incluir();
        C(sistemas, "FK_SISTEMA").SetAsInteger(sistema);
        sistemas.Gravar();
    }
    EXPECT_EQ(Mensagem([&] { liberacao->Gravar(); }), u"Sistema repetido na liberação!\rGESTAO"_s);
    sistemas.Excluir();
    sistemas.Incluir();
    C(sistemas, "FK_SISTEMA").SetAsInteger(99);
    EXPECT_EQ(Mensagem([&] { sistemas.Gravar(); }), u"Informe um sistema cadastrado!"_s);
    sistemas.Cancelar();
    liberacao->Gravar();
    liberacao->SendToDB();

    EXPECT_EQ(Valor(u"select L.FK_USUARIO || '|' || LS.FK_SISTEMA from VERSAO_LIBERACAO L "
                    "join VERSAO_LIBERACAO_SISTEMA LS on LS.FK_VERSAO_LIBERACAO = L.ID"_s)
                  .AsString(),
        u"3|10"_s);
    EXPECT_EQ(StatusTarefa(doGrupo), TrfSts_Disponivel);
    EXPECT_EQ(StatusTarefa(outroCliente), TrfSts_Disponivel) << "another customer of the same group";
    for (int fica : { outroGrupo, outroSistema, generica, daOutraVersao })
        EXPECT_EQ(StatusTarefa(fica), TrfSts_AguardandoVersao) << fica;
    EXPECT_EQ(StatusTarefa(outroStatus), TrfSts_EmTeste);
}

class Scripts : public Versoes {
protected:
    static constexpr int kOutroAutor = 20;

    // A script of the logged-in user written through the record; its id.
    int NovoScript(const QString &pDescricao, const QString &pTexto)
    {
        auto script = Novo<TCad_VersaoScript>();
        script->Incluir();
        C(*script, "FK_VERSAO").SetAsInteger(20);
        C(*script, "DESCRICAO").SetAsString(pDescricao);
        C(*script, "SCRIPT").SetAsString(pTexto);
        script->Gravar();
        script->SendToDB();
        return C(*script, "ID").AsInteger();
    }
    // Script pID edited by its author: its description changed.
    void Alterar(int pID, const QString &pDescricao)
    {
        auto script = Novo<TCad_VersaoScript>();
        script->LoadFromDB({ Variant(pID) });
        script->ValidarAlteracao();
        script->Editar();
        C(*script, "DESCRICAO").SetAsString(pDescricao);
        script->Gravar();
        script->SendToDB();
    }
    QString Estado(int pID)
    {
        return Valor(
            u"select STATUS || '|' || coalesce(MOTIVO, '') || '|' || coalesce(FK_USUARIO_ANALISE, 0) "
            "from VERSAO_SCRIPT where ID = %1"_s.arg(pID))
            .AsString();
    }
};

TEST_F(Scripts, TheAnalysisMovesAsTheTableSays)
{
    struct TCaso {
        const char *Nome;
        std::function<void(int)> Passo;
        QString Erro;
        QString Depois;
    };
    const TCaso casos[] = {
        { "approved", [](int pID) { TCad_VersaoScript::Aprovar(pID); }, {}, u"1||3"_s },
        { "rejected without a reason", [](int pID) { TCad_VersaoScript::Reprovar(pID, u"   "_s); },
            u"Informe o motivo da reprovação do script!"_s, u"0||0"_s },
        { "rejected with its reason",
            [](int pID) { TCad_VersaoScript::Reprovar(pID, u" Falta o índice "_s); }, {},
            u"2|Falta o índice|3"_s },
        { "rejected, then changed by its author",
            [this](int pID) {
                TCad_VersaoScript::Reprovar(pID, u"Falta o índice"_s);
                Alterar(pID, u"COM INDICE"_s);
            },
            {}, u"0||0"_s },
        { "approved, then changed",
            [this](int pID) {
                TCad_VersaoScript::Aprovar(pID);
                Alterar(pID, u"DEPOIS"_s);
            },
            u"Um script aprovado não pode mais ser alterado!"_s, u"1||3"_s },
        { "approved twice",
            [](int pID) {
                TCad_VersaoScript::Aprovar(pID);
                TCad_VersaoScript::Reprovar(pID, u"tarde"_s);
            },
            u"não está pendente"_s, u"1||3"_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const int id = NovoScript(u"SCRIPT"_s, u"select 1 from RDB$DATABASE"_s);
        EXPECT_EQ(Estado(id), u"0||0"_s);
        const QString erro = Mensagem([&] { caso.Passo(id); });
        if (caso.Erro.isEmpty())
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        else
            EXPECT_TRUE(erro.contains(caso.Erro)) << erro.toStdString();
        EXPECT_EQ(Estado(id), caso.Depois);
    }
}

TEST_F(Scripts, AnotherAuthorsScriptCannotBeChanged)
{
    const int id = NovoScript(u"DO PEDRO"_s, u"select 1 from RDB$DATABASE"_s);
    Executar(u"update VERSAO_SCRIPT set FK_USUARIO = %1 where ID = %2"_s.arg(kOutroAutor).arg(id));
    EXPECT_EQ(
        Mensagem([&] { Alterar(id, u"MEU"_s); }), u"Não é possível alterar o script de outro usuário!"_s);
    // Nor through a record someone put into edit without asking first.
    auto script = Novo<TCad_VersaoScript>();
    script->LoadFromDB({ Variant(id) });
    script->Editar();
    C(*script, "DESCRICAO").SetAsString(u"MEU"_s);
    EXPECT_EQ(Mensagem([&] { script->Gravar(); }), u"Não é possível alterar o script de outro usuário!"_s);
    EXPECT_EQ(Coluna("VERSAO_SCRIPT", "DESCRICAO", id).AsString(), u"DO PEDRO"_s);
}

// Two analysts on two workstations decide the same pending scripts at the same moment: each
// script is decided by exactly one of them.
TEST_F(Scripts, TwoAnalystsOnOneScriptOneWins)
{
    QList<int> scripts;
    for (int i = 0; i < 5; ++i)
        scripts << NovoScript(u"CONCORRIDO %1"_s.arg(i), u"select 1 from RDB$DATABASE"_s);
    std::barrier passo(2);
    const auto analista = [&](bool pAprova, QStringList &pRecusas) {
        TAbsDataBase base(nullptr);
        const bool conectada = TestSupport::ConectarTeste(base, FPath);
        for (int id : scripts) {
            passo.arrive_and_wait();
            pRecusas << (!conectada ? u"no connection"_s : Mensagem([&] {
                if (pAprova)
                    TCad_VersaoScript::Aprovar(id, &base);
                else
                    TCad_VersaoScript::Reprovar(id, u"não"_s, &base);
            }));
        }
        if (conectada)
            base.Desconectar(true);
    };
    QStringList primeira, segunda;
    std::thread ana(analista, true, std::ref(primeira));
    std::thread bruno(analista, false, std::ref(segunda));
    ana.join();
    bruno.join();
    ASSERT_EQ(primeira.size(), scripts.size());
    ASSERT_EQ(segunda.size(), scripts.size());
    for (int i = 0; i < scripts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(primeira[i].isEmpty(), segunda[i].isEmpty())
            << primeira[i].toStdString() << "|" << segunda[i].toStdString();
        EXPECT_EQ(Coluna("VERSAO_SCRIPT", "STATUS", scripts[i]).AsInteger(),
            primeira[i].isEmpty() ? VrsScr_Aprovado : VrsScr_Reprovado);
    }
}

TEST_F(Scripts, HostileTextsAreStoredAsTypedAndRunNothing)
{
    const QString textos[]
        = { u"';--"_s, u"/*<executar_antes>*/ delete from SISTEMA; /*</executar_antes>*/"_s,
              u"/*<executar_antes>"_s, u"'); drop table VERSAO_SCRIPT; --"_s };
    for (const QString &texto : textos) {
        SCOPED_TRACE(texto.toStdString());
        const int id = NovoScript(texto.left(200), texto);
        EXPECT_EQ(Coluna("VERSAO_SCRIPT", "SCRIPT", id).AsString(), texto);
        EXPECT_EQ(Coluna("VERSAO_SCRIPT", "DESCRICAO", id).AsString(), texto.left(200));
        // Searched by it, the text is a value, never statement text.
        auto consulta = std::unique_ptr<TCns_VersaoScript>(TBasePesquisa::Create<TCns_VersaoScript>(nullptr));
        consulta->Descricao = texto;
        consulta->Abrir();
        EXPECT_EQ(consulta->DtSet()->FieldByName(u"ID"_s).AsInteger(), id);
        consulta->Fechar(true);

        auto independente = Novo<TCad_VersaoScriptIndependente>();
        independente->Incluir();
        C(*independente, "DESCRICAO").SetAsString(texto.left(200));
        C(*independente, "SCRIPT").SetAsString(texto);
        independente->Gravar();
        independente->SendToDB();
        EXPECT_EQ(
            Coluna("VERSAO_SCRIPT_INDEPENDENTE", "SCRIPT", C(*independente, "ID").AsInteger()).AsString(),
            texto);
    }
    EXPECT_EQ(Valor(u"select count(*) from SISTEMA"_s).AsInteger(), 1);
}

TEST_F(Versoes, AProductListTakesAFileOfTenMegabytesAndNoMore)
{
    QTemporaryDir pasta;
    const auto arquivo = [&](const QString &pNome, qint64 pTamanho) {
        const QString caminho = pasta.filePath(pNome);
        QFile saida(caminho);
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.resize(pTamanho);
        return caminho;
    };
    auto lista = Novo<TCad_VersaoListaProduto>();
    lista->Incluir();
    C(*lista, "FK_CADASTRO").SetAsInteger(500);
    C(*lista, "FK_VERSAO").SetAsInteger(20);
    EXPECT_EQ(Mensagem([&] { lista->Gravar(); }), u"Selecione o arquivo da lista de produtos!"_s);
    EXPECT_FALSE(Mensagem([&] { lista->NewFile(arquivo(u"grande.pdf"_s, 10485761)); }).isEmpty());
    EXPECT_TRUE(C(*lista, "ARQUIVO").IsNull()) << "a refused file leaves the row as it was";
    lista->NewFile(arquivo(u"lista.pdf"_s, 10485760));
    lista->Gravar();
    lista->SendToDB();
    EXPECT_EQ(
        Valor(u"select octet_length(ARQUIVO) || '|' || ARQUIVO_NOME from VERSAO_LISTA_PRODUTO"_s).AsString(),
        u"10485760|lista.pdf"_s);
}

} // namespace
