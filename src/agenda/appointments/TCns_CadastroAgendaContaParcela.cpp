#include "agenda/appointments/TCns_CadastroAgendaContaParcela.h"

#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLiquido = u"(CP.VALOR_PARCELA + CP.VALOR_MULTA + CP.VALOR_JUROS + CP.ACRESCIMO_FINANCEIRO "
                         "- CP.VALOR_DESCONTO - CP.TAXA_FINANCEIRA)"_s;

} // namespace

QString TCns_CadastroAgendaContaParcela::RetornaSQL()
{
    return u"select CP.ID, NF.NRO_NOTA, Ped.ID ID_PEDIDO, Ped.NRO_PEDIDO, Ct.DATA_EMISSAO CONTA_EMISSAO,\n"
           "Ct.DOCUMENTO CONTA_DOCUMENTO, Ct.FK_EMPRESA ID_EMPRESA, Ct.FK_CADASTRO ID_CLIENTE, CP.FK_CONTA,\n"
           "CP.FK_CONTA_CORRENTE, CP.STATUS, CP.DOCUMENTO, CP.DATA_VENCIMENTO, CP.VALOR_PARCELA, "
           "CP.VALOR_PAGO,\n"
           "CP.VALOR_DESCONTO, CP.VALOR_MULTA, CP.VALOR_JUROS, CP.NOSSO_NUMERO, CP.ACRESCIMO_FINANCEIRO,\n"
           "CP.TAXA_FINANCEIRA, "_s
        + kLiquido + u" VALOR_LIQUIDO, ("_s + kLiquido
        + u" - CP.VALOR_PAGO) SALDO, 0 DIAS_ATRASO,\n"
          "CC.MULTA_PERCENTUAL, CC.JUROS_PERCENTUAL, 0.00 VALOR_PAGAMENTO_FINANCEIRO, 0.00 CREDITO_ACRES,\n"
          "0.00 CREDITO_DESC, 'False' Selecionado, CP.COBRANCA_TIPO, CP.CNAB_STATUS\n"
          "from AGENDA CadAg\n"
          "inner join CADASTRO_AGENDA_CONTA CAC on CadAg.ID = CAC.FK_AGENDA\n"
          "inner join CONTA_PARCELA CP on CP.ID = CAC.FK_CONTA_PARCELA\n"
          "inner join CONTA Ct on Ct.ID = CP.FK_CONTA\n"
          "inner join CONTA_CORRENTE CC on CC.ID = CP.FK_CONTA_CORRENTE\n"
          "left join PEDIDO Ped on Ped.ID = Ct.FK_PEDIDO\n"
          "left join NOTA_FISCAL NF on NF.ID = Ct.FK_NOTA_FISCAL\n"
          " where "_s
        + RetornaFiltro() + u"\nORDER BY  CP.DATA_VENCIMENTO"_s;
}

QString TCns_CadastroAgendaContaParcela::RetornaFiltro()
{
    QString filtro;
    if (FAgendaID != 0)
        TPN_DataBase::FiltraNro(filtro, u"CadAg.ID"_s, double(FAgendaID), TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(filtro, u"(("_s + kLiquido + u" - CP.VALOR_PAGO) <> 0)"_s, true);
    return filtro;
}

void TCns_CadastroAgendaContaParcela::LimpaFiltro()
{
    FAgendaID = 0;
}
