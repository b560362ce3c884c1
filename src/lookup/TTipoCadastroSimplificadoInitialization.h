#pragma once
// The simple tables that have quick-add forms, in their fixed order. For now each row names
// only its table; the generator, key, select, description column, form and the kinds with
// their callbacks come with the quick-add forms.

#include <QList>
#include <QString>

struct TSimplificadoTipoLkp {
    QString TableName;
};

// Filled once at start-up, read-only afterwards.
extern QList<TSimplificadoTipoLkp> SimplificadoTipoLkp;

class TTipoCadastroSimplificadoInitialization {
public:
    static void INICIALIZAR();
};
