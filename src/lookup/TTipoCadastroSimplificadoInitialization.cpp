#include "lookup/TTipoCadastroSimplificadoInitialization.h"

QList<TSimplificadoTipoLkp> SimplificadoTipoLkp;

void TTipoCadastroSimplificadoInitialization::INICIALIZAR()
{
    SimplificadoTipoLkp = {
        { QStringLiteral("CADASTRO_RAMO_ATIVIDADE") },
        { QStringLiteral("REGIAO") },
        { QStringLiteral("CADASTRO_GRUPO") },
        { QStringLiteral("CADASTRO_FUNCAO") },
        { QStringLiteral("CADASTRO_ESCOLA") },
        { QStringLiteral("LISTA_ESCOLAR_SERIE") },
        { QStringLiteral("PRODUTO_SUBGRUPO") },
        { QStringLiteral("CAD_CONTAS_ITEM") },
        { QStringLiteral("OPERACAO") },
        { QStringLiteral("OPERACAO") },
        { QStringLiteral("OPERACAO") },
        { QStringLiteral("TIPO_PAGAMENTO") },
        { QStringLiteral("PEDIDO_SITUACAO") },
        { QStringLiteral("PRODUTO_FISCAL_GRUPO") },
    };
}
