#include "dashboards/home/TCartoesMeuSistema.h"

#include "dashboards/home/TFrm_AtualizacaoCartoes.h"

using namespace Qt::StringLiterals;

QList<TCartaoMeuSistema> CartoesMeuSistema()
{
    return {
        CartaoMeuSistema<TFrm_AtualizacaoRequisicaoErro>(
            u"TFrm_AtualizacaoRequisicaoErro"_s, u"Erro ao carregar Requisições com Erro"_s),
        CartaoMeuSistema<TFrm_UltimasVersoes>(
            u"TFrm_UltimasVersoes"_s, u"Erro ao carregar Ultimas Versoes"_s),
        CartaoMeuSistema<TFrm_AtualizacaoItemSuporteExterno>(
            u"TFrm_AtualizacaoItemSuporteExterno"_s, u"Erro ao carregar Suporte Externo"_s),
        CartaoMeuSistema<TFrm_AtualizacaoTarefaSuporte>(
            u"TFrm_AtualizacaoTarefaSuporte"_s, u"Erro ao carregar Tarefas do Suporte"_s),
        CartaoMeuSistema<TFrm_AtualizacaoDominioExpirarem>(
            u"TFrm_AtualizacaoDominioExpirarem"_s, u"Erro ao carregar Dominios perto de Expirarem"_s),
        CartaoMeuSistema<TFrm_PercentualDisco>(
            u"TFrm_PercentualDisco"_s, u"Erro ao carregar Percentual Disco E-commerce"_s),
        CartaoMeuSistema<TFrm_Acompanhamento>(u"TFrm_Acompanhamento"_s, u"Erro ao carregar Acompanhamento"_s),
        CartaoMeuSistema<TFrm_SaldoBancoHoras>(
            u"TFrm_SaldoBancoHoras"_s, u"Erro ao carregar Saldo do Banco de Horas"_s),
        CartaoMeuSistema<TFrm_ApuracaoFuncionario>(
            u"TFrm_ApuracaoFuncionario"_s, u"Erro ao carregar Apuracao Funcionario"_s),
    };
}
