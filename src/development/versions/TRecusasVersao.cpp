#include "development/versions/TRecusasVersao.h"

#include "access/TPN_TraducaoErro.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

using namespace Qt::StringLiterals;

namespace TRecusasVersao {

namespace {

struct TRecusa {
    QString Restricao;
    QString Tabela;
    QString Mensagem;
};

const TRecusa kRecusas[] = {
    { u"FK_VERSAO_LIBERACAO_SIS_SIS"_s, u"VERSAO_LIBERACAO_SISTEMA"_s,
        u"Não foi possível excluir o sistema, pois ele já foi liberado em versões."_s },
    { u"FK_VERSAO_SCRIPT_SISTEMA"_s, u"VERSAO_SCRIPT"_s,
        u"Não foi possível excluir o sistema, pois ele tem scripts de versão."_s },
    { u"FK_VERSAO_LIBERACAO_VERSAO"_s, u"VERSAO_LIBERACAO"_s,
        u"Não foi possível excluir a versão, pois ela já foi liberada para grupos de empresas."_s },
    { u"FK_VERSAO_SCRIPT_VERSAO"_s, u"VERSAO_SCRIPT"_s,
        u"Não foi possível excluir a versão, pois ela tem scripts."_s },
    { u"FK_VERSAO_LISTA_PRODUTO_VERSAO"_s, u"VERSAO_LISTA_PRODUTO"_s,
        u"Não foi possível excluir a versão, pois ela tem listas de produtos de clientes."_s },
};

} // namespace

std::optional<QString> Traduzir(const std::exception &E)
{
    for (const TRecusa &recusa : kRecusas)
        if (TPN_TraducaoErro::ViolaChaveEstrangeira(E, recusa.Restricao, recusa.Tabela))
            return recusa.Mensagem;
    return std::nullopt;
}

} // namespace TRecusasVersao

namespace {

struct TUso {
    QString Tabela;
    QString Coluna;
    QString Mensagem;
};

const TUso kUsosSistema[] = {
    { u"REQUISICAO"_s, u"FK_SISTEMA"_s,
        u"Não foi possível excluir o sistema, pois ele já foi utilizado em requisições."_s },
    { u"TAREFA"_s, u"FK_SISTEMA"_s,
        u"Não foi possível excluir o sistema, pois ele já foi utilizado em tarefas."_s },
    { u"VERSAO_PROGRAMA"_s, u"FK_SISTEMA"_s,
        u"Não foi possível excluir o sistema, pois ele tem programas (builds) de versão."_s },
};

const TUso kUsosVersao[] = {
    { u"REQUISICAO"_s, u"FK_VERSAO"_s,
        u"Não foi possível excluir a versão, pois ela já foi utilizada em requisições."_s },
    { u"TAREFA"_s, u"FK_VERSAO"_s,
        u"Não foi possível excluir a versão, pois ela já foi utilizada em tarefas."_s },
    { u"VERSAO_PROGRAMA"_s, u"FK_VERSAO"_s,
        u"Não foi possível excluir a versão, pois ela tem programas (builds)."_s },
};

template <std::size_t N> void Recusar(const TUso (&pUsos)[N], int pID, TAbsTransaction *pTransaction)
{
    for (const TUso &uso : pUsos)
        if (!pTransaction->AbsDataBase()
                 ->GetLookup(Variant(pID), uso.Coluna, uso.Tabela, u"ID"_s, QString(), pTransaction, false)
                 .IsNull())
            throw TExceptionValidacao(uso.Mensagem);
}

} // namespace

namespace TRecusasVersao {

void RecusarSistemaEmUso(int pID, TAbsTransaction *pTransaction)
{
    Recusar(kUsosSistema, pID, pTransaction);
}

void RecusarVersaoEmUso(int pID, TAbsTransaction *pTransaction)
{
    Recusar(kUsosVersao, pID, pTransaction);
}

} // namespace TRecusasVersao
