#include "development/requests/TCns_TarefaPontuacao.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "development/requests/TAcompanhamentoVersao.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;

namespace {

// %1 Ordem, %2 Tipo, %3 the condition (with "WHERE"), %4 the e-commerce system.
const QString kParte = uR"(select %1 Ordem, %2 Tipo, coalesce(PE.ID, 0) LKP_EQUIPE_ID,
  coalesce(PE.DESCRICAO, 'Sem Equipe') LKP_EQUIPE,
  cast(sum(iif(COALESCE(T.FK_SISTEMA, R.FK_SISTEMA) = %4, coalesce(T.DIFICULDADE_ESTIMADA, 0), null)) as integer) ECOMMERCE,
  cast(sum(iif(COALESCE(T.FK_SISTEMA, R.FK_SISTEMA) <> %4, coalesce(T.DIFICULDADE_ESTIMADA, 0), null)) as integer) DESKTOP,
  cast(sum(coalesce(T.DIFICULDADE_ESTIMADA, 0)) as integer) TOTAL
FROM TAREFA T
INNER JOIN TAREFA_REQUISICAO TR ON (TR.FK_TAREFA = T.ID)
INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO)
LEFT  JOIN PROG_EQUIPE PE ON (PE.ID = T.FK_EQUIPE)%3
GROUP BY 1,2,3,4)"_s;

// The names of the task types 0 to 4; the others share one unnamed row.
QString NomeDoTipo()
{
    static const char *const nomes[]
        = { "Erros", "Novas Funções", "Importações", "Erros Críticos", "Configuração" };
    QString casos;
    for (int tipo = 0; tipo < int(std::size(nomes)); ++tipo)
        casos += u" when %1 then %2"_s.arg(tipo).arg(TPN_DataBase::QuotedStr(QString::fromUtf8(nomes[tipo])));
    return u"(case T.TIPO%1 else '' end)"_s.arg(casos);
}

} // namespace

QString TCns_TarefaPontuacao::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    const auto parte = [&](int pOrdem, const QString &pTipo, const QString &pVersao) {
        const QString onde = filtro.isEmpty() ? QString() : u"\nWHERE "_s + filtro + pVersao;
        return kParte.arg(QString::number(pOrdem), pTipo, onde).arg(kSistemaEcommerce);
    };
    const QString daVersao = u" AND R.fk_versao = %1"_s.arg(FVersao);
    const QString deOutras = u" AND R.fk_versao <> %1"_s.arg(FVersao);
    return QStringList { parte(0, u"'Geral da versão'"_s, daVersao), parte(1, NomeDoTipo(), daVersao),
        parte(2, u"'Versões Anteriores - Total'"_s, deOutras), parte(3, NomeDoTipo(), deOutras) }
               .join(u"\nunion\n"_s)
        + u"\norder by 3,1"_s;
}

QString TCns_TarefaPontuacao::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"T.FK_EQUIPE"_s, FEquipe);
    if (FVersao != 0) {
        TJanelaAcompanhamento janela
            = TJanelaAcompanhamento::Ler(*Transaction(), FVersao, TVersaoEtapa::VrsEt_Teste);
        janela.Fim = Rtl::IncDay(janela.Fim, -1);
        janela.Filtrar(filtro, u"CAST(R.DATA_FIM  AS DATE)"_s);
    }
    return filtro;
}

void TCns_TarefaPontuacao::LimpaFiltro()
{
    FEquipe = 0;
    FVersao = 0;
}

void TCns_TarefaPontuacao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    FQuery->First();
}
